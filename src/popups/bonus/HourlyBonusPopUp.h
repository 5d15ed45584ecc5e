#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Offers the hourly bonus, flies it to the coin counter, and then counts down to the next one.
// It removes itself.
class HourlyBonusPopUp : public PopUp {
public:
    enum Result { kContinue = 1, kOffline = 2 };

    HourlyBonusPopUp() : PopUp(kHourlyBonusPopUp, {"popups", "characters"}) {}

    void LoadContent() override;
    void Draw() override;
    void HandleTouchAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;
    // It may wait for room in the queue. There is nothing to settle: until its coins land the
    // hour has not been restarted, so the bonus is still to be had on the lobby's panel.
    bool IsOwed() const override { return true; }

private:
    enum class Stage { Ready, Collecting, Collected };

    // The one button: "Collect" at first, "Continue" afterwards.
    PushButton& Button() { return buttons_[kContinue]; }
    void StartFlight();
    void AnimationUpdateHandlerX(double value) { coinPoint_.x = static_cast<int>(value); }
    void AnimationUpdateHandlerY(double value) { coinPoint_.y = static_cast<int>(value); }
    void AnimationComplete();
    void Dim(float alpha);
    void DrawOffer();
    void DrawCountdown();
    void DrawTimeRemaining();

    Picture stars_;
    Picture coins_;
    Picture pirate_;
    Picture line_;
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont, kWhite, 0.5f};
    Font digits_{"impressBT_80", kBrown};
    std::string amount_;
    Point coinPoint_;  // What the coins and their amount follow.
    Stage stage_ = Stage::Ready;
};

}  // namespace slots
