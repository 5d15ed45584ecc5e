/*
 * Counts up before reading a pose, so a fresh motion of duration 3 gives poses 1, 2, then 0 or
 * null.
 */
#include "framework/display/MotionPlayback.h"

namespace tolvane {

const TVEMotionTween::Pose* MotionPlayback::Step() {
    if (!tween || paused) return nullptr;
    if (++frame >= tween->GetDuration()) {
        frame = 0;
        if (++loops >= loopLimit && loopLimit != kEndless) tween = nullptr;
    }
    return tween ? &tween->PoseAt(frame) : nullptr;
}

}  // namespace tolvane
