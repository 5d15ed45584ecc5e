#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {
class Texture2D;
}

namespace tolvane {

// The length of each edge of a skewed quad, as a share of its plain length.
struct TVESkewParams {
    float left = 1;
    float right = 1;
    float bottom = 1;
    float top = 1;
};

// A region of a texture, and how it is laid onto the window.
struct StretchedRegion {
    engine::Rect source;   // In texels from the top left; width and height as they are shown.
    engine::Point corner;  // The lower left one, in pixels within the current transform.
    float widthScale = 1;
    float heightScale = 1;
    bool flipHorizontal = false;
    bool flipVertical = false;
    std::optional<TVESkewParams> skew{};  // Applies only without flips.
    bool rotated = false;                 // The region lies turned clockwise in its atlas.
    engine::Color color{};                // Premultiplied.
};

// The framework's view of an engine texture: draws regions of it with the framework's shaders.
class TVECCTexture2D {
public:
    explicit TVECCTexture2D(engine::Texture2D& texture) : texture_(texture) {}

    void SetShaderProgram();
    void SetScratchShaderProgram();

    // Each first gives the texture the program that it draws with.
    void drawStretchedTextureAtPosition(const StretchedRegion& region);
    // The mask covers the whole texture; where its alpha is 0 nothing is drawn.
    void drawScratchStretchedTextureAtPosition(const StretchedRegion& region,
                                               const engine::Texture2D& mask);

private:
    void Draw(const StretchedRegion& region) const;

    engine::Texture2D& texture_;
};

}  // namespace tolvane
