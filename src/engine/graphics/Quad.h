#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

class ShaderProgram;
class Texture2D;

// Four textured vertices of one colour, in the order of a triangle strip.
struct Quad {
    using Corners = std::array<Point, 4>;

    Corners positions;
    Corners texCoords;
    Color color;  // Premultiplied.

    // Lower left, lower right, upper left, upper right.
    static constexpr Corners CornersOf(float left, float bottom, float right, float top) {
        return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
    }

    // Quads that follow one another in the same GL state wait, and go to GL in one call.
    void Draw(ShaderProgram& program, const Texture2D& texture) const;
    // Comes before any change to what the waiting quads would be drawn with, and ends a frame.
    static void Flush();
};

}  // namespace engine
