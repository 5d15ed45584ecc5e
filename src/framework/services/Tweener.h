#pragma once

#include <functional>
#include <string_view>

#include "framework/services/EasingNames.h"

namespace tolvane {

using TweenUpdate = std::function<void(double value)>;
using TweenFinish = std::function<void()>;

// Runs every value tween, one step a frame. A tween of N frames reports N values and finishes in
// the frame after the last. Callbacks may be empty, and may add and remove any tween.
// Main thread only. Objects run their tweens through a `Tweens` member.
class Tweener {
public:
    static void Initialize() {}

    // An unknown easing runs evenly. A tween beyond the 200 that can run at once is not added.
    static void AddTween(std::string_view easing, float from, float to, int frames,
                         const void* target, TweenFinish finish, TweenUpdate update);
    static void UpdateTweens();

    // Neither calls a finish callback.
    static void RemoveAllTweens();
    static void RemoveTweensInAScreen(const void* target);

    static void PauseTweensInAScreen(const void* target);
    static void UnpauseTweensInAScreen(const void* target);

    static bool IsTweenerActive();
    static bool HasTweensOf(const void* target);
};

}  // namespace tolvane
