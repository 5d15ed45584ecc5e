/*
 * Draws shapes in one colour by reducing each to points that `Fill` hands to GL in a single call.
 * Lines and outlines are built as thin quadrangles instead of GL lines, so their width is part of
 * the geometry and scales with the transform.
 */
#include "engine/graphics/Primitives.h"

#include <GLES2/gl2.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shaders.h"

namespace engine::Primitives {
namespace {

constexpr float kOutlineWidth = 1;

// In order around the edge.
using Quadrangle = std::array<Point, 4>;

void Fill(GLenum mode, std::span<const Point> vertices, Color color) {
    ShaderProgram& program = Shaders::Solid();
    if (vertices.size() < 3 || !program.isLinked()) return;
    program.Use();
    GlState::EnableAttributes(1u << kPositionAttribute);
    // GL reads the points from the caller's memory during the draw call, so they must live until
    // then, and no array buffer may be bound.
    GlState::SetAttributeSource(kPositionAttribute, {.components = 2, .address = vertices.data()});
    const Color shown = color.Premultiplied();
    // One constant colour for all vertices, as only the position comes from an array.
    glVertexAttrib4f(kColorAttribute, shown.red, shown.green, shown.blue, shown.alpha);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    Graphics::CountDrawCall();
}

Quadrangle CornersOf(Rect rect) {
    const float right = rect.x + rect.width;
    const float top = rect.y + rect.height;
    return {{{rect.x, rect.y}, {right, rect.y}, {right, top}, {rect.x, top}}};
}

// From (0, 0) to (10, 0) with width 2, `reach` is 0.1 and `left` is (0, 1), so the corners lie 1
// above and below the line. Equal ends give four equal corners, which cover nothing.
Quadrangle Stroke(Point from, Point to, float width) {
    const Offset along = to - from;
    const float length = std::hypot(along.x, along.y);
    const float reach = length > 0 ? width / 2 / length : 0;
    const Offset left{-along.y * reach, along.x * reach};
    const Offset right{-left.x, -left.y};
    return {from + right, to + right, to + left, from + left};
}

void AddTriangles(std::vector<Point>& triangles, const Quadrangle& corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[corner]);
}

}  // namespace

void DrawPoint(Point point, float size, Color color) {
    DrawSolidRect({point.x - size / 2, point.y - size / 2, size, size}, color);
}

void DrawLine(Point from, Point to, float width, Color color) {
    DrawSolidPolygon(Stroke(from, to, width), color);
}

void DrawPolygon(std::span<const Point> corners, Color color) {
    std::vector<Point> triangles;
    for (size_t index = 0; index < corners.size(); ++index) {
        // The remainder leads from the last corner back to the first and closes the outline.
        const Point next = corners[(index + 1) % corners.size()];
        AddTriangles(triangles, Stroke(corners[index], next, kOutlineWidth));
    }
    Fill(GL_TRIANGLES, triangles, color);
}

void DrawSolidPolygon(std::span<const Point> corners, Color color) {
    // The fan spreads from the first corner, so the polygon should be convex.
    Fill(GL_TRIANGLE_FAN, corners, color);
}

void DrawSolidRect(Rect rect, Color color) {
    if (rect.width > 0 && rect.height > 0) DrawSolidPolygon(CornersOf(rect), color);
}

// The corners start at the right and run counter-clockwise, so 4 segments make a diamond. With 0
// segments or fewer there are no corners and nothing is drawn.
void DrawCircle(Point centre, float radius, int segments, Color color) {
    std::vector<Point> corners;
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = 2 * std::numbers::pi_v<float> * segment / segments;
        corners.push_back(centre + Offset{radius * std::cos(angle), radius * std::sin(angle)});
    }
    DrawPolygon(corners, color);
}

}  // namespace engine::Primitives
