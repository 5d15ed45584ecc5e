#include "framework/display/FrameCycle.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

void FrameCycle::Step() {
    current += reverse ? -speed : speed;
    if (WrapAround()) ++loops;
    if (loopLimit != kEndless && loops > loopLimit) {
        animated = false;
        current = count - 1;
    }
}

void FrameCycle::Seek(float frame) {
    current = frame;
    if (animated) WrapAround();
}

bool FrameCycle::WrapAround() {
    if (current >= start && current < count) return false;
    if (current < start) {
        // A hair below the start would round up to `count`, which is no frame.
        current = std::min(current + (count - start), std::nextafter(count, 0.0f));
    } else {
        current -= count - start;
    }
    return true;
}

}  // namespace tolvane
