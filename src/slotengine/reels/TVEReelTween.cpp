/*
 * Carries one float down past its destination and back up to it, by the clock. Each `Update` turns
 * the elapsed time into steps and hands them to `Fall` or `Return`, which change the velocity
 * first and then the value. The phase runs one way, from waiting to finished, after which updates
 * do nothing.
 */
#include "slotengine/reels/TVEReelTween.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace veltrano {
namespace {

// Velocities are in units a step, and a step is nominally one frame.
constexpr float kMillisecondsPerStep = 16.66f;
// Time beyond this is dropped, not caught up: a gap of 50 ms is 3 steps, but moves the value as
// 1.5.
constexpr float kLongestStep = 1.5f;
constexpr float kStartVelocity = -5;
constexpr float kAcceleration = -0.94f;
constexpr float kFastestFall = -25;
constexpr float kLastStretch = 1000;
constexpr float kOvershoot = 9;
constexpr float kOvershootVelocity = -4;
constexpr float kReturnAcceleration = -0.4f * kAcceleration;
constexpr float kFastestReturn = 12;
constexpr float kSnapDistance = 7;

int64_t Now() { return engine::Clock::Microseconds() / 1000; }

}  // namespace

// `lastTime_` copies `startTime_`, so `startTime_` has to stay declared before it.
TVEReelTween::TVEReelTween(Plan plan)
    : plan_(std::move(plan)), velocity_(kStartVelocity), startTime_(Now()), lastTime_(startTime_) {}

void TVEReelTween::Update() {
    if (IsFinished()) return;
    const int64_t now = Now();
    const float steps = std::clamp((now - lastTime_) / kMillisecondsPerStep, 0.0f, kLongestStep);
    lastTime_ = now;

    // The wait is measured in real time, even when steps are cut short. With a destination of 200
    // the value jumps to 1200, and falls on from there in this same update.
    if (phase_ == Phase::Waiting && now - startTime_ >= plan_.delayMilliseconds) {
        *plan_.value = plan_.destination + kLastStretch;
        phase_ = Phase::Falling;
    }
    phase_ == Phase::Returning ? Return(steps) : Fall(steps);
    if (plan_.onUpdate) plan_.onUpdate(plan_.identifier);
    if (IsFinished() && plan_.onComplete) plan_.onComplete(plan_.identifier);
}

void TVEReelTween::Fall(float steps) {
    velocity_ = std::max(velocity_ + kAcceleration * steps, kFastestFall);
    *plan_.value += velocity_ * steps;
    if (phase_ == Phase::Waiting || *plan_.value >= plan_.destination) return;

    // The bounce starts from a fixed place, however long the last step was: with a destination of
    // 200, both 199 and 180 become 191.
    phase_ = Phase::Returning;
    velocity_ = kOvershootVelocity;
    *plan_.value = plan_.destination - kOvershoot;
    // The first of two completion calls; `Update` makes the second, with the identifier, once the
    // value is at rest.
    if (plan_.onComplete) plan_.onComplete(kPassedDestination);
}

void TVEReelTween::Return(float steps) {
    velocity_ = std::min(velocity_ + kReturnAcceleration * steps, kFastestReturn);
    *plan_.value += velocity_ * steps;
    // At full steps the value sinks about 28 below the destination before the velocity turns
    // positive. Once it has climbed to within 7, it is put exactly on the destination.
    if (velocity_ <= 0 || *plan_.value < plan_.destination - kSnapDistance) return;

    phase_ = Phase::Finished;
    *plan_.value = plan_.destination;
}

}  // namespace veltrano
