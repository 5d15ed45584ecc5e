#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Where a label or a particle system stands within the current transform, in pixels.
struct Placement {
    Point position;
    Point anchor{0.5f, 0.5f};  // The point of the content that lies on `position`, from 0 to 1.
    Size contentSize;
    float rotation = 0;  // Degrees, counter-clockwise.
    float scaleX = 1;
    float scaleY = 1;

    // Moves the matrix stack's origin to the content's lower left corner.
    void Apply() const;
};

}  // namespace engine
