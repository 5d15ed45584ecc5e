/*
 * Turns a region of a texture into one quad, with its corner positions, texture coordinates and
 * colour, and draws it. Both public draw methods first set a program on the engine texture, and
 * the shared drawing step reads it back from there, so the order matters. The program stays set on
 * the texture afterwards.
 */
#include "framework/display/TVECCTexture2D.h"

#include <utility>

#include "engine/graphics/Quad.h"
#include "engine/graphics/Texture2D.h"
#include "framework/display/TVEShaderCache.h"

namespace tolvane {
namespace {

using engine::Quad;

constexpr unsigned kMaskUnit = 1;

// Shortens each edge evenly at both ends. With a height of 100 and a left share of 0.5 the inset
// is 25, so the left edge runs from 25 to 75; a share of 1 gives no inset. The corners go bottom
// left, bottom right, top left, top right.
Quad::Corners Skewed(engine::Rect rect, TVESkewParams skew) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    const float leftInset = (1 - skew.left) * rect.height / 2;
    const float rightInset = (1 - skew.right) * rect.height / 2;
    const float bottomInset = (1 - skew.bottom) * rect.width / 2;
    const float topInset = (1 - skew.top) * rect.width / 2;
    return {{{rect.x + bottomInset, rect.y + leftInset},
             {right - bottomInset, rect.y + rightInset},
             {rect.x + topInset, top - leftInset},
             {right - topInset, top - rightInset}}};
}

Quad::Corners PositionsOf(const StretchedRegion& region) {
    const float width = region.source.width * region.widthScale;
    const float height = region.source.height * region.heightScale;
    auto [left, bottom] = region.corner;
    if (region.skew && !region.flipHorizontal && !region.flipVertical) {
        return Skewed({left, bottom, width, height}, *region.skew);
    }
    float right = left + width;
    float top = bottom + height;
    // Swapping the sides mirrors the picture in place: the quad still covers the same rectangle.
    if (region.flipHorizontal) std::swap(left, right);
    if (region.flipVertical) std::swap(bottom, top);
    return Quad::CornersOf(left, bottom, right, top);
}

Quad::Corners TexCoordsOf(const StretchedRegion& region, const engine::Texture2D& texture) {
    auto [x, y, width, height] = region.source;
    // The source size is that of the upright picture, so a turned one of 30 by 50 takes up 50 by
    // 30 texels in the atlas.
    if (region.rotated) std::swap(width, height);
    const float left = x / texture.width();
    const float right = (x + width) / texture.width();
    const float top = y / texture.height();
    const float bottom = (y + height) / texture.height();
    // In the atlas the top of a turned picture points right, so its bottom left corner is found at
    // the region's top left.
    if (region.rotated) return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
    return Quad::CornersOf(left, bottom, right, top);
}

}  // namespace

void TVECCTexture2D::SetShaderProgram() {
    texture_.SetShaderProgram(TVEShaderCache::sharedShaderCache()->getShader());
}

void TVECCTexture2D::SetScratchShaderProgram() {
    texture_.SetShaderProgram(TVEShaderCache::sharedShaderCache()->getScratchShader());
}

void TVECCTexture2D::drawStretchedTextureAtPosition(const StretchedRegion& region) {
    SetShaderProgram();
    Draw(region);
}

void TVECCTexture2D::drawScratchStretchedTextureAtPosition(const StretchedRegion& region,
                                                           const engine::Texture2D& mask) {
    SetScratchShaderProgram();
    // The scratch shader samples the mask at the same coordinates as the picture.
    mask.Bind(kMaskUnit);
    Draw(region);
}

void TVECCTexture2D::Draw(const StretchedRegion& region) const {
    const Quad quad{PositionsOf(region), TexCoordsOf(region, texture_), region.color};
    quad.Draw(*texture_.shaderProgram(), texture_);
}

}  // namespace tolvane
