/*
 * Holds the vertices twice, once unturned and once as turned now. Edits go to both lists, which
 * must stay equal in length and order. Turning rebuilds the second list from the first, so
 * rounding errors do not build up over many turns. The point and collision tests, the getters and
 * the drawing all use the turned list.
 */
#include "framework/display/TVEPolygon.h"

#include <algorithm>

#include "framework/display/GLUtils.h"
#include "framework/display/TVEUtils.h"

namespace tolvane {

using engine::Point;

// The point enters both lists as given, so it is not turned until the next rotation.
void TVEPolygon::AddVertex(float x, float y) {
    vertices_.push_back({x, y});
    unturned_.push_back({x, y});
}

void TVEPolygon::RemoveVertex(int index) {
    if (!Has(index)) return;
    vertices_.erase(vertices_.begin() + index);
    unturned_.erase(unturned_.begin() + index);
}

TVEPolygon TVEPolygon::Clone() const {
    TVEPolygon clone;
    // The present shape becomes the clone's unturned one, so rotating the clone by 0 leaves it as
    // it is.
    clone.vertices_ = clone.unturned_ = vertices_;
    return clone;
}

void TVEPolygon::Set(int index, float x, float y) {
    SetX(index, x);
    SetY(index, y);
}

void TVEPolygon::SetX(int index, float x) {
    if (Has(index)) vertices_[index].x = unturned_[index].x = x;
}

void TVEPolygon::SetY(int index, float y) {
    if (Has(index)) vertices_[index].y = unturned_[index].y = y;
}

void TVEPolygon::MovePosition(float dx, float dy) {
    for (auto* shape : {&vertices_, &unturned_}) {
        for (Point& vertex : *shape) vertex = {vertex.x + dx, vertex.y + dy};
    }
}

// Scales about (0, 0) and not about the origin of rotation; a factor of -1 mirrors the shape
// across that axis.
void TVEPolygon::Scale(float x, float y) {
    for (auto* shape : {&vertices_, &unturned_}) {
        for (Point& vertex : *shape) vertex = {vertex.x * x, vertex.y * y};
    }
}

TVEVector2 TVEPolygon::Get(int index) const { return Has(index) ? vertices_[index] : Point{}; }

void TVEPolygon::SetOrigin(int index, float dx, float dy) {
    if (Has(index)) origin_ = unturned_[index] + engine::Offset{dx, dy};
}

void TVEPolygon::RotatePolygon(float degrees) {
    rotation_ = degrees;
    // Writes over the existing elements, which relies on both lists having the same length.
    std::ranges::transform(unturned_, vertices_.begin(), [&](Point vertex) {
        return TVEUtils::RotatePoint(vertex, origin_, TVEUtils::ToRadians(degrees));
    });
}

bool TVEPolygon::IsPointInsideRadius(float x, float y, float radius) const {
    return std::ranges::any_of(vertices_, [&](Point vertex) {
        return TVEUtils::IsPoint(vertex.x, vertex.y, x - radius, y - radius, x + radius,
                                 y + radius);
    });
}

// Counts the edges that cross the point's height to its left.
bool TVEPolygon::IsPointInPolygon(float x, float y) const {
    // Reading the last vertex of an empty list would be undefined.
    if (vertices_.empty()) return false;
    bool inside = false;
    Point from = vertices_.back();
    for (const Point to : vertices_) {
        // Comparing both ends with the same strict test counts a vertex at the point's height for
        // one side only, and skips level edges, so the division below never has a zero divisor. In
        // a square from 0 to 10, the point (3, 5) has just the left edge to its left: one
        // crossing, so it is inside.
        const bool crosses = (y > to.y) != (y > from.y);
        if (crosses && x > to.x + (y - to.y) / (from.y - to.y) * (from.x - to.x)) inside = !inside;
        from = to;
    }
    return inside;
}

bool TVEPolygon::IsPolygonColliding(const TVEPolygon& other) const {
    // Both directions are needed: when one polygon surrounds the other, only the inner one has
    // vertices inside.
    return VerticesInside(other) > 0 || other.VerticesInside(*this) > 0;
}

bool TVEPolygon::IsPolygonInPolygon(const TVEPolygon& other) const {
    // A polygon without vertices counts as inside any other, since 0 equals 0.
    return VerticesInside(other) == GetVertexCount();
}

int TVEPolygon::VerticesInside(const TVEPolygon& other) const {
    return std::ranges::count_if(
        vertices_, [&](Point vertex) { return other.IsPointInPolygon(vertex.x, vertex.y); });
}

void TVEPolygon::DrawPolygon() const { GLUtils::DrawPolygon(vertices_, engine::kBlack, false); }

}  // namespace tolvane
