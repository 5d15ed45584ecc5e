#pragma once

#include <span>

#include "engine/core/Geometry.h"

// Plain shapes in window pixels, under the current transform. Colours are not premultiplied.
// Points and lines are made of triangles, since a driver need not draw wide ones.
namespace engine::Primitives {

void DrawPoint(Point point, float size, Color color);
void DrawLine(Point from, Point to, float width, Color color);
// A closed outline, one pixel wide.
void DrawPolygon(std::span<const Point> corners, Color color);
// Filled as a fan about the first corner.
void DrawSolidPolygon(std::span<const Point> corners, Color color);
void DrawSolidRect(Rect rect, Color color);
// An outline, one pixel wide.
void DrawCircle(Point centre, float radius, int segments, Color color);

}  // namespace engine::Primitives
