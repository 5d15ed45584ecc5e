/*
 * Keeps a byte mask in memory, wears it away with a brush image and draws the sprite through a
 * texture made from it. CreateScratchBitMapWithTexture must come first, as it loads the brush and
 * sizes the mask to the texture page. Scratch changes only the bytes and raises a flag; the next
 * DrawRegion uploads them.
 */
#include "minigames/scratch/TVEScratchObject.h"

#include <algorithm>
#include <utility>

#include "bridge/TVEFileSaverAdapter.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {
namespace {

using engine::Image;

constexpr int kGreen = 1;

Image LoadBrush(const std::string& name) {
    const char* suffix = EngineUtils::GetInstance()->getIsHDDisplay() ? "-hd" : "";
    // A brush that cannot be loaded becomes a default Image instead of an error.
    return Image::Load(TVEFileSaverAdapter::GetFilePathInBundle(name + suffix, "png"))
        .value_or(Image());
}

}  // namespace

void TVEScratchObject::CreateScratchBitMapWithTexture(const TVETexture2D* texture,
                                                      const std::string& brushName,
                                                      uint8_t initialValue) {
    brush_ = LoadBrush(brushName);
    // Must precede GetTexture, whose page gives the mask its size. Without a page the mask is a
    // default Image.
    SetTexture(texture);
    const engine::Texture2D* page = GetTexture();
    mask_ =
        page ? Image(page->width(), page->height(), Image::Format::Alpha, initialValue) : Image();
    ResetScratchShader();
}

void TVEScratchObject::Scratch(int x, int y) {
    const int density = EngineUtils::GetInstance()->PixelsPerPoint();
    const float column = (x - GetX() - GetOffsetX()) * density;
    // Heights grow upwards but mask rows run downwards. At 2 pixels a point and a mask 256 high, a
    // touch 10 points above the origin is row 236.
    const float row = mask_.height() - (y - GetY() - GetOffsetY()) * density;
    if (column < 0 || column > mask_.width() || row < 0 || row > mask_.height()) return;

    // The byte under the brush's top left corner. For a 32 by 32 brush at column 100, row 50 of a
    // mask 256 wide, it is 34 * 256 + 84 = 8788.
    const float start = (row - brush_.height() / 2) * mask_.width() + column - brush_.width() / 2;
    if (Stamp(static_cast<int>(start))) maskChanged_ = true;
}

float TVEScratchObject::GetModifiedPixelPercentage(uint8_t value) const {
    const auto bytes = mask_.bytes();
    // Counts exact matches only, so half-worn bytes are not clear. An empty mask gives 0 instead
    // of dividing by zero.
    return bytes.empty() ? 0 : std::ranges::count(bytes, value) * 100.0f / bytes.size();
}

void TVEScratchObject::ResetScratchTexture() {
    maskTexture_ = engine::MakeRef<engine::Texture2D>(mask_);
}

void TVEScratchObject::ResetScratchShader() {
    // Builds a new texture from the current mask bytes.
    ResetScratchTexture();
    if (engine::Texture2D* page = GetTexture()) TVECCTexture2D(*page).SetScratchShaderProgram();
}

void TVEScratchObject::DrawRegion(TVECCTexture2D texture, const StretchedRegion& region) {
    // Without a mask texture it is drawn as an ordinary sprite.
    if (!maskTexture_) return TVEBasicObject::DrawRegion(texture, region);
    // However many stamps came since the last draw, the mask is uploaded once.
    if (std::exchange(maskChanged_, false)) maskTexture_->Replace(mask_);
    texture.drawScratchStretchedTextureAtPosition(region, *maskTexture_);
}

// A brush that overhangs a side comes back in on the other, so pages leave room on their right.
bool TVEScratchObject::Stamp(int start) {
    const auto bytes = mask_.bytes();
    for (int row = 0; row < brush_.height(); ++row) {
        for (int column = 0; column < brush_.width(); ++column) {
            const int index = start + row * mask_.width() + column;
            // Stops at the first byte outside the mask, above or below.
            if (index < 0 || index >= std::ssize(bytes)) return false;
            // Bits are only ever cleared: green 0 wears the byte to 0, 255 leaves it, and going
            // over a place again cannot restore it.
            bytes[index] &= brush_.pixel(column, row)[kGreen];
        }
    }
    return true;
}

}  // namespace tolvane
