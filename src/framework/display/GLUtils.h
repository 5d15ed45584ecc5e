#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace tolvane {

// Immediate drawing of plain shapes in window pixels, and scissor clipping.
class GLUtils {
public:
    static void DrawPoint(float x, float y, float size, engine::Color color);
    static void DrawBatchedPoints(std::span<const engine::Point> points, float size,
                                  engine::Color color);
    static void DrawLine(float x1, float y1, float x2, float y2, engine::Color color, float width);
    // Solid when filled, else a closed outline.
    static void DrawPolygon(std::span<const engine::Point> points, engine::Color color,
                            bool filled);
    static void DrawCircle(float x, float y, float radius, engine::Color color);

    // Every value is doubled on an HD display; the ratio and the letterbox play no part.
    static void EnableClippingInRect(float x, float y, float width, float height);
    static void EnableClippingInRect(engine::Rect rect);
    static void DisableClipping();
};

}  // namespace tolvane
