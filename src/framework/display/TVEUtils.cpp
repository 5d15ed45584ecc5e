/*
 * Stateless helpers: distances, angles, rotation and hit tests on plain coordinates, plus easing,
 * random numbers and image file names, which follow the rules of `EngineUtils` and `AssetDensity`.
 */
#include "framework/display/TVEUtils.h"

#include <cmath>
#include <cstdlib>

#include "framework/display/AssetDensity.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {

float TVEUtils::DistanceBetween(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

float TVEUtils::AngleBetween(float x1, float y1, float x2, float y2) {
    // Runs from -pi to pi, measured from the positive x axis: from (0, 0) to (0, 1) it is pi / 2.
    return std::atan2(y2 - y1, x2 - x1);
}

engine::Point TVEUtils::RotatePoint(engine::Point point, engine::Point centre, float radians) {
    const auto [dx, dy] = point - centre;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Rotating (2, 1) about (1, 1) by pi / 2 turns the offset (1, 0) into (0, 1) and gives (1, 2).
    return centre + engine::Offset{dx * cosine - dy * sine, dx * sine + dy * cosine};
}

bool TVEUtils::IsPointInsideRectangle(float px, float py, float x, float y, float width,
                                      float height) {
    return engine::Rect{x, y, width, height}.Contains({px, py});
}

bool TVEUtils::IsPointInEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    // The sum is 0 at the centre and 1 on the edge. Both radii must be other than zero.
    return (px - cx) * (px - cx) / (rx * rx) + (py - cy) * (py - cy) / (ry * ry) <= 1;
}

bool TVEUtils::IsPoint(float px, float py, float left, float bottom, float right, float top) {
    return left < px && px < right && bottom < py && py < top;
}

float TVEUtils::FollowValue(float current, float target, float divisor) {
    return EngineUtils::FollowValue(current, target, divisor);
}

float TVEUtils::RandomFloatBetween(float low, float high) {
    // `lrand48` yields 0 to 2^31 - 1, which the scaling brings to 0 up to just below 1.
    const float value = std::ldexp(lrand48(), -31) * (high - low) + low;
    // Rounding to a float can reach the upper end.
    return value == high ? std::nextafter(high, low) : value;
}

std::string TVEUtils::AppendSuffix(std::string& name, const std::string& extension) {
    // Changes the caller's string as well as returning it.
    return name = AssetDensity(/*skipHalfSize=*/true).FileName(name, extension);
}

}  // namespace tolvane
