#pragma once

#include "framework/services/Tweener.h"

namespace tolvane {

// The value tweens that its owner runs. They end with it, so no callback outlives the owner, even
// when one of the callbacks destroys it.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens() { Clear(); }

    void Add(std::string_view easing, float from, float to, int frames, TweenUpdate update,
             TweenFinish finish = nullptr) {
        Tweener::AddTween(easing, from, to, frames, this, std::move(finish), std::move(update));
    }
    // Drops them without finishing them.
    void Clear() { Tweener::RemoveTweensInAScreen(this); }
    void Pause() { Tweener::PauseTweensInAScreen(this); }
    void Unpause() { Tweener::UnpauseTweensInAScreen(this); }
    bool IsActive() const { return Tweener::HasTweensOf(this); }
};

}  // namespace tolvane
