/*
 * Passes plain shapes on to the engine's primitives with their coordinates unchanged, while the
 * clipping rectangle is first scaled by the screen's pixels per point. Clipping is render state
 * and not tied to a shape: once enabled it cuts whatever is drawn next, until `DisableClipping` is
 * called.
 */
#include "framework/display/GLUtils.h"

#include "engine/graphics/GlState.h"
#include "engine/graphics/Primitives.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {

namespace Primitives = engine::Primitives;

void GLUtils::DrawPoint(float x, float y, float size, engine::Color color) {
    Primitives::DrawPoint({x, y}, size, color);
}

void GLUtils::DrawBatchedPoints(std::span<const engine::Point> points, float size,
                                engine::Color color) {
    // Each point is drawn by a call of its own; an empty span draws nothing.
    for (const engine::Point point : points) Primitives::DrawPoint(point, size, color);
}

void GLUtils::DrawLine(float x1, float y1, float x2, float y2, engine::Color color, float width) {
    Primitives::DrawLine({x1, y1}, {x2, y2}, width, color);
}

void GLUtils::DrawPolygon(std::span<const engine::Point> points, engine::Color color, bool filled) {
    filled ? Primitives::DrawSolidPolygon(points, color) : Primitives::DrawPolygon(points, color);
}

void GLUtils::DrawCircle(float x, float y, float radius, engine::Color color) {
    constexpr int kSegments = 360;
    Primitives::DrawCircle({x, y}, radius, kSegments, color);
}

void GLUtils::EnableClippingInRect(float x, float y, float width, float height) {
    // With a factor of 2, a rectangle at (10, 20) of 100 by 50 becomes a scissor box at (20, 40)
    // of 200 by 100.
    const float factor = EngineUtils::GetInstance()->PixelsPerPoint();
    engine::GlState::EnableScissor(x * factor, y * factor, width * factor, height * factor);
}

void GLUtils::EnableClippingInRect(engine::Rect rect) {
    EnableClippingInRect(rect.x, rect.y, rect.width, rect.height);
}

void GLUtils::DisableClipping() { engine::GlState::DisableScissor(); }

}  // namespace tolvane
