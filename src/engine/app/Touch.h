#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// One finger, the same object from its begin to its end.
struct Touch : Object {
    Point locationInView;  // Window pixels, y downward.
};

using Touches = std::vector<Ref<Touch>>;

// In the order in which the shell numbers them.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
