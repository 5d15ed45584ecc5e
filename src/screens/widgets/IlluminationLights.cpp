/*
 * Makes light patterns from 62 copies of one animated bulb, all at the same position but each
 * starting on its own frame. The pattern decides how many bulbs are placed, whether they run and
 * which are drawn. Choosing a pattern puts its bulbs back on their starting frames.
 */
#include "screens/widgets/IlluminationLights.h"

#include <algorithm>

namespace slots {

using enum lightPatterns;

namespace {

constexpr float kDefaultSpeed = 0.5f;

}  // namespace

IlluminationLights::IlluminationLights() {
    for (Picture& bulb : bulbs_) bulb.Play("doubleOrNothing/Bulb", kDefaultSpeed, kScreenCentre);
    SetPattern(AllLit);
}

void IlluminationLights::SetPattern(lightPatterns pattern) {
    pattern_ = pattern;
    switch (pattern) {
        case AllLit:
        case EveryOtherLit: PlaceBulbs(kBulbCount, /*running=*/false); break;
        case EveryOtherRunning: PlaceBulbs(kBulbCount, /*running=*/true); break;
        case FadingTrail: InitFadeTrail(); break;
        case SolidTrail: PlaceBulbs(trail_, /*running=*/true); break;
    }
}

void IlluminationLights::SetSpeed(float speed) {
    for (Picture& bulb : bulbs_) bulb.SetAnimSpeed(speed);
}

void IlluminationLights::SetTrailingLightsNumber(int count) {
    trail_ = std::clamp(count, 0, kBulbCount);
    InitFadeTrail();
}

void IlluminationLights::InitFadeTrail() {
    PlaceBulbs(trail_, /*running=*/true);
    // With a trail of 4 the alphas are 0.25, 0.5, 0.75 and 1. A trail of 0 skips the loop, so
    // nothing is divided by it.
    for (int i = 0; i < trail_; ++i) bulbs_[i].SetAlpha(static_cast<float>(i + 1) / trail_);
}

void IlluminationLights::Draw() {
    for (int i = 0; i < kBulbCount; ++i) {
        if (IsLit(i)) bulbs_[i].Draw();
    }
}

void IlluminationLights::PlaceBulbs(int count, bool running) {
    for (int i = 0; i < count; ++i) {
        bulbs_[i].SetFrame(i);
        bulbs_[i].SetAlpha(1);
        bulbs_[i].SetAnimated(running);
    }
}

bool IlluminationLights::IsLit(int bulb) const {
    if (pattern_ == FadingTrail || pattern_ == SolidTrail) return bulb < trail_;
    // Goes by the bulb's index, not its current frame, so the gaps travel along with running
    // bulbs.
    return pattern_ == AllLit || bulb % 2 == 0;
}

}  // namespace slots
