#pragma once

#include "engine/core/Geometry.h"

namespace tolvane {

// An axis-aligned rectangle, such as a region of a texture.
struct TVERectangle : engine::Rect {
    TVERectangle() = default;
    TVERectangle(engine::Rect rect) : Rect(rect) {}

    void CreateFrom(float left, float bottom, float newWidth, float newHeight) {
        CopyFromRectangle({left, bottom, newWidth, newHeight});
    }
    void CopyFromRectangle(engine::Rect other) { *this = other; }
    engine::Rect Scaled(float factor) const {
        return {x * factor, y * factor, width * factor, height * factor};
    }
};

}  // namespace tolvane
