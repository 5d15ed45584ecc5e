#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/display/TVEMotionTween.h"

namespace tolvane {

// Where a display object stands in a key-frame motion.
struct MotionPlayback {
    static constexpr int kEndless = -1;

    engine::Ref<TVEMotionTween> tween;  // Null while none plays.
    engine::Offset offset;              // Added to every position.
    float baseRotation = 0;             // Added to every rotation.
    int loopLimit = 0;
    int loops = 0;
    int frame = 0;
    bool paused = false;

    // Goes one frame on. Null while paused and once the last loop is over.
    const TVEMotionTween::Pose* Step();
};

}  // namespace tolvane
