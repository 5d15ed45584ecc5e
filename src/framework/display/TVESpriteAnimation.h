#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/display/TVESpriteFrame.h"
#include "framework/display/TVETexture2D.h"

namespace tolvane {

// The frames of one folder of a sprite sheet, in order.
class TVESpriteAnimation : public engine::Object {
public:
    static constexpr int kNoFrame = -1;

    // `sheetName` is what the sheet was loaded as, which may be a full path.
    TVESpriteAnimation(std::string textureName, std::string sheetName);

    int count() const { return static_cast<int>(frames_.size()); }
    // Null when there is no such frame.
    const TVESpriteFrame* FrameAtIndex(int index) const {
        return index >= 0 && index < count() ? &frames_[index] : nullptr;
    }
    int FrameIndexWithName(std::string_view name) const;
    void AddFramesToAnimation(TVESpriteFrame frame) { frames_.push_back(std::move(frame)); }
    // For when the sheet is removed: objects that still hold the animation draw nothing.
    void RemoveAllFrames() { frames_.clear(); }

    // The untrimmed size of the first frame.
    float getSourceWidth() const { return sourceSize_.width; }
    void setSourceWidth(float width) { sourceSize_.width = width; }
    float getSourceHeight() const { return sourceSize_.height; }
    void setSourceHeight(float height) { sourceSize_.height = height; }

    const std::string& GetTextureName() const { return textureName_; }
    // The atlas from the texture cache; null, and logged, while nobody has it loaded.
    engine::Texture2D* GetTexture();

private:
    std::vector<TVESpriteFrame> frames_;
    std::string textureName_;
    std::string sheetName_;
    engine::Size sourceSize_;
    TVETexture2D::Link texture_;
};

}  // namespace tolvane
