/*
 * Moves a value along an easing curve by one frame per run, then reports that it is done.
 */
#include "framework/services/Tween.h"

namespace tolvane {

Tween::Tween(engine::Ref<TweenObject> easing, float from, float to, int frames, const void* target,
             TweenFinish finish, TweenUpdate update)
    : easing_(std::move(easing)),
      from_(from),
      change_(to - from),
      frames_(frames),
      target_(target),
      finish_(std::move(finish)),
      update_(std::move(update)) {}

bool Tween::Run() {
    if (paused_) return false;
    if (frame_ >= frames_) return true;
    // Counted before the report, so 3 frames report times 1, 2 and 3, ending at the full duration.
    ++frame_;
    if (update_) update_(easing_->CalculatePositionWith(frame_, from_, change_, frames_));
    return false;
}

void Tween::Finish() const {
    if (finish_) finish_();
}

}  // namespace tolvane
