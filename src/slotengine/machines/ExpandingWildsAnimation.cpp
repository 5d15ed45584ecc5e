/*
 * Draws a background, a wild and a fire around one centre, and times the fire's lead by counting
 * calls to Draw. StartAnimation places all three and clears what an earlier run left;
 * RollBackAnimation then moves the background and the wild by a tween, whose end sets the
 * completion flag. That flag stays set until the next roll-back or reset.
 */
#include "slotengine/machines/ExpandingWildsAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/services/EasingNames.h"
#include "gamedata/GameUtil.h"

namespace veltrano {
namespace {

constexpr char kFire[] = "ExpandingWild/fire_animation";
constexpr float kFireSpeed = 0.3f;
// The fire burns alone for so long, and then hides the wild's arrival.
constexpr int kFireLeadFrames = 30;
constexpr int kPulseDegreesPerFrame = 2;
constexpr float kBelowScreen = -150;
constexpr int kRollBackFrames = 20;

}  // namespace

ExpandingWildsAnimation::ExpandingWildsAnimation() {
    background_.LoadFrameWithName("ExpandingWild/wild_bg");
    wild_.LoadFrameWithName("ExpandingWild/wild");
    fire_.PlayAnimationWithName(kFire, kFireSpeed);
}

void ExpandingWildsAnimation::StartAnimation(float x, float y, float cellHeight, float cellWidth) {
    // The reset also clears the in-progress flag, so a caller that wants it set must do so after
    // this call.
    ResetAnimation();
    delayFrames_ = kFireLeadFrames;
    pulseAngle_ = 0;
    // One cell down from the top cell is the middle of three rows, because y grows upward here.
    centre_ = {x - 1, y - cellHeight};
    cell_ = {cellWidth, cellHeight + 3};

    fire_.PlayAnimationWithName(kFire, kFireSpeed, /*loopLimit=*/0);
    fire_.SetCenter(centre_);
    background_.SetCenter(centre_ + engine::Offset{0, -2});
    wild_.SetCenter(background_.GetCenter());
}

void ExpandingWildsAnimation::RollBackAnimation() {
    rollBackActive_ = true;
    rollBackComplete_ = false;
    // The path is linear: from a centre at 250 down to -150 in 20 frames, it moves 20 units a
    // frame. Both callbacks hold this object, and the fire stays where it is.
    tweens_.Add(
        tolvane::kTweenEaseNone, centre_.y, kBelowScreen, kRollBackFrames,
        [this](float y) { RollBackAnimPosition(y); }, [this] { HandleAnimationComplete(); });
}

void ExpandingWildsAnimation::RollBackAnimPosition(float y) {
    background_.SetCenterY(y);
    wild_.SetCenterY(y);
}

void ExpandingWildsAnimation::UpdateBgPosition(float y) {
    background_.SetCenterY(y);
    fire_.SetCenterY(y);
}

void ExpandingWildsAnimation::HandleAnimationComplete() {
    rollBackActive_ = false;
    rollBackComplete_ = true;
}

void ExpandingWildsAnimation::ResetAnimation() {
    // Dropping the tween keeps an interrupted slide from moving the pieces or reporting completion
    // later.
    tweens_.Clear();
    wildAnimationInProgress_ = rollBackActive_ = rollBackComplete_ = false;
}

void ExpandingWildsAnimation::Draw() {
    ClipToReel();
    if (delayFrames_ > 0) {
        --delayFrames_;
    } else {
        background_.Draw();
        wild_.Draw();
    }
    // The angle advances during the fire's lead too, and the scale set here shows in the next
    // draw. Clipping ends before the fire is drawn, so flames may reach outside the reel.
    Pulse();
    slots::GameUtil::DisableClipping();
    fire_.Draw();
}

void ExpandingWildsAnimation::ClipToReel() const {
    const float left = centre_.x - cell_.width / 2;
    // One and a half cells below the centre is the bottom of the three rows. With a cell height of
    // 100 and the centre at 250, the plain rectangle runs from 100 to 400.
    const float bottom = centre_.y - cell_.height * 1.5f;
    if (tolvane::EngineUtils::GetInstance()->getIsIPad()) {
        engine::Log("ipad");
        slots::GameUtil::EnableClippingInRect(left, bottom + cell_.height / 3, cell_.width * 2.2f,
                                              cell_.height * 4);
    } else {
        engine::Log("not ipad");
        slots::GameUtil::EnableClippingInRect(left, bottom, cell_.width * 2, cell_.height * 3);
    }
}

void ExpandingWildsAnimation::Pulse() {
    // The scale swings between 0.90 at 270 degrees and 1.00 at 90. At two degrees a frame, one
    // pulse takes 180 frames.
    wild_.SetScaleFromCenter(0.95f +
                             0.05f * std::sin(pulseAngle_ * std::numbers::pi_v<float> / 180));
    pulseAngle_ = (pulseAngle_ + kPulseDegreesPerFrame) % 360;
}

}  // namespace veltrano
