#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/Image.h"
#include "framework/display/TVEBasicObject.h"

namespace tolvane {

// A sprite that a brush wears away. Its mask has one byte for each texel of the whole texture
// page, so the sprite needs a page to itself.
class TVEScratchObject : public TVEBasicObject {
public:
    static constexpr uint8_t kClear = 0;
    static constexpr uint8_t kCovered = 255;

    // The brush is a picture of the package, which scratches where its green is 0.
    void CreateScratchBitMapWithTexture(const TVETexture2D* texture, const std::string& brushName,
                                        uint8_t initialValue);

    // Stamps the brush around a design point, taking the page's bottom edge for the sprite's.
    void Scratch(int x, int y);
    // How much of the whole mask has this value.
    float GetModifiedPixelPercentage(uint8_t value) const;

    // For after a lost context; what has been scratched stays so.
    void ResetScratchTexture();
    void ResetScratchShader();

protected:
    void DrawRegion(TVECCTexture2D texture, const StretchedRegion& region) override;

private:
    // False when the brush ran out of the mask before its last pixel.
    bool Stamp(int start);

    engine::Image mask_;
    engine::Image brush_;
    engine::Ref<engine::Texture2D> maskTexture_;
    bool maskChanged_ = false;
};

}  // namespace tolvane
