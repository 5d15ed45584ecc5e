#include "screens/widgets/WinAnimationCoin.h"

namespace slots {

void WinAnimationCoin::AddTweenFrom(Point from, Point to, int frames) {
    using tolvane::kTweenEaseInSine;
    const auto hide = [this] { SetVisible(false); };
    tweens_.Add(
        kTweenEaseInSine, from.x, to.x, frames, [this](double x) { SetCenterX(x); }, hide);
    tweens_.Add(
        kTweenEaseInSine, from.y, to.y, frames, [this](double y) { SetCenterY(y); }, hide);
}

}  // namespace slots
