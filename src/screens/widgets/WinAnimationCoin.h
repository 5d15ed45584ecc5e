#pragma once

#include "framework/services/Tweens.h"
#include "popups/kit/Picture.h"

namespace slots {

// A coin that flies from one point to another and vanishes there.
class WinAnimationCoin : public Picture {
public:
    void AddTweenFrom(Point from, Point to, int frames);

private:
    tolvane::Tweens tweens_;
};

}  // namespace slots
