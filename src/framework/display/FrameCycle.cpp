#include "framework/display/FrameCycle.h"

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
    current += current < start ? count - start : start - count;
    return true;
}

}  // namespace tolvane
