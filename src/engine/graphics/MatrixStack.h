#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

// Four columns of four, as GL takes them.
using Matrix = std::array<float, 16>;
inline constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The transform of whatever is drawn next. Each operation applies before those made earlier.
namespace MatrixStack {

// Empties the stack down to the projection of a window of this size.
void Reset(int width, int height);
void Push();
void Pop();

void Translate(float x, float y, float z = 0);
// Counter-clockwise about the axis (x, y, z).
void Rotate(float degrees, float x, float y, float z);
void Scale(float x, float y, float z = 1);

Matrix ModelViewProjection();
// Where that takes a point. There is no perspective, so its depth does not matter.
Point Project(Point point);

}  // namespace MatrixStack

// Undoes every transform made while it lives.
class MatrixScope {
public:
    MatrixScope() { MatrixStack::Push(); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;
    ~MatrixScope() { MatrixStack::Pop(); }
};

}  // namespace engine
