/*
 * Moves a coin along both axes with equal easing and duration, which makes its path a straight
 * line, and hides it when either tween completes.
 */
#include "screens/widgets/WinAnimationCoin.h"

namespace slots {

void WinAnimationCoin::AddTweenFrom(Point from, Point to, int frames) {
    using tolvane::kTweenEaseInSine;
    tweens_.Add(
        kTweenEaseInSine, from.x, to.x, frames, [this](double x) { AnimationUpdateHandlerX(x); },
        [this] { AnimationCompleteHandlerX(); });
    tweens_.Add(
        kTweenEaseInSine, from.y, to.y, frames, [this](double y) { AnimationUpdateHandlerY(y); },
        [this] { AnimationCompleteHandlerY(); });
}

}  // namespace slots
