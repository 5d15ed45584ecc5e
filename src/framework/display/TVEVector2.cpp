/*
 * Vector arithmetic built on operations that mostly change their operand in place, so parameters
 * taken by value serve as scratch copies that leave the caller's vector alone.
 */
#include "framework/display/TVEVector2.h"

#include <algorithm>
#include <cmath>

#include "framework/display/TVEUtils.h"

namespace tolvane {

float TVEVector2::GetMagnitude() const { return std::hypot(x, y); }

TVEVector2& TVEVector2::DoNormalize() {
    const float magnitude = GetMagnitude();
    if (magnitude > 0) *this = {x / magnitude, y / magnitude};
    return *this;
}

TVEVector2 TVEVector2::GetPointAtDistance(TVEVector2 direction, float distance) const {
    // The direction is not normalized: (0, 2) with a distance of 3 leads 6 away.
    return direction.Multiply(distance).Add(*this);
}

float TVEVector2::GetRotation(TVEVector2& other) {
    // Rounding can carry the product of two unit vectors just beyond 1.
    const float cosine = std::clamp(DoNormalize().Dot(other.DoNormalize()), -1.0f, 1.0f);
    // The arc cosine gives 0 to 180 degrees, whichever vector comes first.
    const float angle = std::round(std::acos(cosine) * 180 / TVEUtils::kPi);
    const bool crossesXAxis = (y >= 0 && other.y < 0) || (y <= 0 && other.y > 0);
    return crossesXAxis ? 360 - angle : angle;
}

float TVEVector2::GetDistance(const TVEVector2& a, const TVEVector2& b) {
    return TVEUtils::DistanceBetween(a.x, a.y, b.x, b.y);
}

TVEVector2& TVEVector2::MoveVector(TVEVector2& vector, TVEVector2 target, float step) {
    // The step is not capped at the target: from (0, 0) towards (3, 4), 5 lands on it and 10 on
    // (6, 8).
    return vector.Add(target.Subtract(vector).SetMagnitude(step));
}

TVEVector2& TVEVector2::MultiplyRotateMatrix(TVEVector2& vector, float degrees) {
    return vector = TVEUtils::RotatePoint(vector, {}, TVEUtils::ToRadians(degrees));
}

}  // namespace tolvane
