/*
 * Draws the first paylines, picking missing colours up to `kMaxPaylines` and keeping earlier ones,
 * so that a line's colour stays the same between calls.
 */
#include "slotengine/presentation/BRMLineAnimation.h"

#include <algorithm>

#include "slotengine/presentation/LinePen.h"

namespace veltrano {

void BRMLineAnimation::DrawLines(int count) {
    while (std::ssize(paylineColors_) < std::min(count, kMaxPaylines)) {
        paylineColors_.push_back(RandomLineColor());
    }
    LineAnimation::DrawLines(count);
}

}  // namespace veltrano
