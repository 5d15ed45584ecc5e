/*
 * Moves a reel frame by frame through running and settling to rest. Speed is positive downward, so
 * it is subtracted from the position. Running ends below the target; settling then bends the speed
 * negative until the reel has climbed back.
 */
#include "slotengine/reels/ReelMotion.h"

namespace veltrano {
namespace {

// In points and frames.
constexpr float kTopSpeed = 15;
constexpr float kTopAcceleration = 3;
constexpr float kAccelerationGain = 0.5f;
constexpr float kPullBackGain = 0.25f;
constexpr float kOvershoot = 20;

}  // namespace

void ReelMotion::Step(float haste, bool driven) {
    if (phase_ == Phase::Running) {
        Run(haste, driven);
    } else if (phase_ == Phase::Settling) {
        Settle(haste);
    }
}

void ReelMotion::Run(float haste, bool driven) {
    if (driven) SpeedUp(haste);
    position_ -= speed_;
    // Looks one frame ahead, so the reel turns before a step would take it 20 points or more below
    // its target.
    if (position_ - speed_ > target_ - kOvershoot) return;

    phase_ = Phase::Settling;
    speed_ /= 2;
    acceleration_ = 0;
}

void ReelMotion::SpeedUp(float haste) {
    const float topSpeed = kTopSpeed * haste;
    const float topAcceleration = kTopAcceleration * haste;
    if (speed_ >= topSpeed) {
        speed_ = topSpeed;
        return;
    }
    // At a haste of 1 the speed runs 0.5, 1.5, 3, 5 and so on, passes the limit once at 16.5 and
    // is then held at 15. The acceleration stays positive at top speed, so `IsAccelerating`
    // remains true.
    acceleration_ = acceleration_ < topAcceleration ? acceleration_ + kAccelerationGain * haste
                                                    : topAcceleration;
    speed_ += acceleration_;
}

void ReelMotion::Settle(float haste) {
    if (speed_ > -kTopSpeed * haste) {
        acceleration_ -= kPullBackGain * haste;
        speed_ += acceleration_;
    } else {
        speed_ = -kTopSpeed * haste;
    }
    position_ -= speed_;
    // Only an upward reel may snap, otherwise it would stop on its way down.
    if (speed_ < 0 && position_ - speed_ >= target_) RestAt(target_);
}

}  // namespace veltrano
