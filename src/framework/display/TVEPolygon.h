#pragma once

#include <vector>

#include "framework/display/TVEVector2.h"

namespace tolvane {

// A polygon that can be turned about an origin, with point and collision tests. An index that
// names no vertex changes nothing and reads as (0, 0).
class TVEPolygon {
public:
    void AddVertex(float x, float y);
    void RemoveVertex(int index);
    // The shape as it is turned now, without origin and rotation.
    TVEPolygon Clone() const;
    void Dealloc() { *this = {}; }

    void Set(int index, float x, float y);
    void SetX(int index, float x);
    void SetY(int index, float y);
    void MovePosition(float dx, float dy);
    void MoveX(float dx) { MovePosition(dx, 0); }
    void MoveY(float dy) { MovePosition(0, dy); }
    void FlipHorizontal() { Scale(-1, 1); }
    void FlipVertical() { Scale(1, -1); }

    TVEVector2 Get(int index) const;
    float GetX(int index) const { return Get(index).x; }
    float GetY(int index) const { return Get(index).y; }
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetOrigin(float x, float y) { origin_ = {x, y}; }
    // At an offset from a vertex of the unturned shape.
    void SetOrigin(int index, float dx, float dy);
    // Turns do not add up: each starts from the unturned shape.
    void RotatePolygon(float degrees);
    float GetRotation() const { return rotation_; }

    // Whether a vertex lies strictly within the square of that half-side about the point.
    bool IsPointInsideRadius(float x, float y, float radius) const;
    bool IsPointInPolygon(float x, float y) const;
    bool IsPolygonColliding(const TVEPolygon& other) const;
    bool IsPolygonInPolygon(const TVEPolygon& other) const;

    void DrawPolygon() const;

private:
    bool Has(int index) const { return index >= 0 && index < GetVertexCount(); }
    int VerticesInside(const TVEPolygon& other) const;
    void Scale(float x, float y);

    std::vector<engine::Point> vertices_;
    std::vector<engine::Point> unturned_;
    engine::Point origin_;
    float rotation_ = 0;
};

}  // namespace tolvane
