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

    void Draw(ShaderProgram& program, const Texture2D& texture) const;
};

}  // namespace engine
