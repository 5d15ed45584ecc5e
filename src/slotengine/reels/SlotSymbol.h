#pragma once

#include <string>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/skins/SymbolDefinition.h"

namespace veltrano {

// The picture of one symbol, or of one piece of a tall symbol.
class SlotSymbol : public tolvane::TVEBasicObject {
public:
    // What a symbol definition writes in place of an animation's name when there is none.
    static constexpr char kNoAnimation[] = "null";

    void LoadContent(const std::string& folder, const SymbolDefinition::Symbol& entry,
                     engine::Point centre);

    const std::string& getPackerId() const { return packerId_; }
    void setPackerId(std::string frame) { packerId_ = std::move(frame); }
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }
    const std::string& getWinAnim() const { return winAnim_; }
    void setWinAnim(std::string name) { winAnim_ = std::move(name); }
    const std::string& getWinOuterAnim() const { return winOuterAnim_; }
    void setWinOuterAnim(std::string name) { winOuterAnim_ = std::move(name); }
    bool HasWinAnim() const { return Names(winAnim_); }
    bool HasWinOuterAnim() const { return Names(winOuterAnim_); }

    int GetIconID() const { return iconId_; }
    float GetInitialPositionY() const { return initialY_; }
    // Makes the present place the one that the symbol returns to.
    void ResetInitialPositionY() { initialY_ = GetCenterY(); }

private:
    static bool Names(const std::string& animation) {
        return !animation.empty() && animation != kNoAnimation;
    }

    std::string packerId_;
    std::string textureName_;
    std::string winAnim_;
    std::string winOuterAnim_;
    int iconId_ = 0;
    float initialY_ = 0;
};

}  // namespace veltrano
