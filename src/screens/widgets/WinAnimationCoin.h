#pragma once

#include "framework/services/Tweens.h"
#include "popups/kit/Picture.h"

namespace slots {

// A coin that flies from one point to another and vanishes there.
class WinAnimationCoin : public Picture {
public:
    void AddTweenFrom(Point from, Point to, int frames);

private:
    void AnimationUpdateHandlerX(double x) { SetCenterX(x); }
    void AnimationUpdateHandlerY(double y) { SetCenterY(y); }
    void AnimationCompleteHandlerX() { SetVisible(false); }
    void AnimationCompleteHandlerY() { SetVisible(false); }

    tolvane::Tweens tweens_;
};

}  // namespace slots
