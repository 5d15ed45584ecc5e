#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace tolvane {

// Plane geometry on plain numbers, and the rule for image file names.
class TVEUtils {
public:
    static constexpr float kPi = 3.14159265f;
    static constexpr float ToRadians(float degrees) { return degrees / 180 * kPi; }

    static float DistanceBetween(float x1, float y1, float x2, float y2);
    // In radians.
    static float AngleBetween(float x1, float y1, float x2, float y2);
    static engine::Point RotatePoint(engine::Point point, engine::Point centre, float radians);

    // The edges count as inside.
    static bool IsPointInsideRectangle(float px, float py, float x, float y, float width,
                                       float height);
    static bool IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry);
    // The edges count as outside.
    static bool IsPoint(float px, float py, float left, float bottom, float right, float top);

    // One step of easing towards the target, which is reached once it is nearer than 2.
    static float FollowValue(float current, float target, float divisor);
    // From `low` up to, not including, `high`; drawn from the 48-bit generator.
    static float RandomFloatBetween(float low, float high);

    // With "png", turns "lobby" into "lobby-hd.png" on an HD display, else into "lobby.png".
    static std::string AppendSuffix(std::string& name, const std::string& extension);
};

}  // namespace tolvane
