/*
 * Adds a free spin count and a fading BEGIN button to the shared fanfare, drawing both over it.
 * The fade advances with each draw, not with each update.
 */
#include "popups/intros/FreeSpinPopUp.h"

#include <algorithm>

namespace slots {
namespace {

constexpr float kFadeStep = 0.05f;

}  // namespace

FreeSpinPopUp::FreeSpinPopUp(int freeSpinCount, bool showCount)
    : IntroPopUp(kFreeSpinPopUp,
                 {.leftWord = "bonusAnim/free", .rightWord = "bonusAnim/spin", .pirateFrames = 45}),
      freeSpinCount_(freeSpinCount),
      showCount_(showCount) {}

void FreeSpinPopUp::LoadContent() {
    IntroPopUp::LoadContent();
    buttons_.Add(kBegin, kGreenButton, kScreenCentre + Offset{0, -90})
        .Caption(caption_, "BEGIN", {0, 3});
    PlayUntilClosed(kRewardSound);
}

void FreeSpinPopUp::Draw() {
    IntroPopUp::Draw();
    if (showCount_) {
        // Measured from the right word's current centre, so the count flies in with it.
        count_.DrawCentred(RightWord().At(95, -20), "x " + std::to_string(freeSpinCount_));
    }
    if (!IsCallingToAction()) return;
    FadeInButton();
    buttons_.Draw();
}

void FreeSpinPopUp::FadeInButton() {
    // From 0, steps of 0.05 reach full opacity after about 20 draws.
    buttonAlpha_ = std::min(buttonAlpha_ + kFadeStep, 1.f);
    buttons_[kBegin].SetAlpha(buttonAlpha_);
    caption_.setAlpha(buttonAlpha_);
}

}  // namespace slots
