#pragma once

#include "engine/core/Geometry.h"

namespace tolvane {

// A point or a direction, with arithmetic. The operations that change the vector return it.
struct TVEVector2 : engine::Point {
    TVEVector2() = default;
    TVEVector2(float initialX, float initialY) : Point{initialX, initialY} {}
    TVEVector2(engine::Point point) : Point(point) {}

    TVEVector2& SetX(float value) { return *this = {value, y}; }
    TVEVector2& SetY(float value) { return *this = {x, value}; }
    TVEVector2& CopyFromTVEVector2(const TVEVector2& other) { return *this = other; }

    float GetMagnitude() const;
    // A zero vector stays zero.
    TVEVector2& DoNormalize();
    TVEVector2& GetNormalized() { return DoNormalize(); }
    TVEVector2& SetMagnitude(float magnitude) { return DoNormalize().Multiply(magnitude); }

    float Dot(const TVEVector2& other) const { return x * other.x + y * other.y; }
    TVEVector2& Add(const TVEVector2& other) { return *this = {x + other.x, y + other.y}; }
    TVEVector2& Subtract(const TVEVector2& other) { return *this = {x - other.x, y - other.y}; }
    TVEVector2& Multiply(float factor) { return *this = {x * factor, y * factor}; }
    TVEVector2& RotateVector(float degrees) { return MultiplyRotateMatrix(*this, degrees); }

    TVEVector2 GetPointAtDistance(TVEVector2 direction, float distance) const;
    // The angle to the other vector in whole degrees, 0 to 360. Normalizes both vectors.
    float GetRotation(TVEVector2& other);

    static float DotProduct(const TVEVector2& a, const TVEVector2& b) { return a.Dot(b); }
    static float GetDistance(const TVEVector2& a, const TVEVector2& b);
    static TVEVector2& MoveVector(TVEVector2& vector, TVEVector2 target, float step);
    static TVEVector2& MultiplyRotateMatrix(TVEVector2& vector, float degrees);
};

}  // namespace tolvane
