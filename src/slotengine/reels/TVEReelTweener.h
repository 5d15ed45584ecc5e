#pragma once

#include "engine/core/Ref.h"
#include "slotengine/reels/TVEReelTween.h"

namespace veltrano {

// The process-wide list of running reel tweens.
// Dormant: the game builds none today; only `SlotReels` adds to it.
class TVEReelTweener {
public:
    static void AddTween(TVEReelTween::Plan plan);
    static void PushTween(engine::Ref<TVEReelTween> tween);
    // Steps every tween and drops those that have finished. Callbacks may add and remove tweens.
    static void Update();
    // Both drop tweens without finishing them.
    static void RemoveTween(const void* target);
    static void RemoveAllTween();
};

}  // namespace veltrano
