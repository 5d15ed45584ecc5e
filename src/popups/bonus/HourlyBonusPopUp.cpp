/*
 * Takes the hourly bonus from offer to countdown. A release on the button starts two tweens that
 * move `coinPoint_`, which the offer's coins and amount follow. When they land,
 * `AnimationComplete` tries to collect the bonus, and `stage_` then goes on to `Collected` or back
 * to `Ready`. The stage decides which of the two pictures is drawn and what the one button does.
 */
#include "popups/bonus/HourlyBonusPopUp.h"

#include "bridge/MiscAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/HourlyBonus.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

constexpr int kFlightFrames = 25;
constexpr float kCollectingAlpha = 0.6f;
constexpr Offset kCaptionNudge{0, 1};

}  // namespace

void HourlyBonusPopUp::LoadContent() {
    panel_.Show(kSmallPanel, {240, 150});
    stars_.Show("popups/stars_hourlyBonus");
    buttons_.Add(kContinue, kGreenButton, panel_.At(45, -30))
        .Caption(captions_, "Collect", kCaptionNudge);
    line_.Show("popups/Line");
    line_.SetScaleX(0.85f);
    pirate_.Show("characters/pirate/excited", panel_.At(-80, -13));
    coinPoint_ = panel_.At(0, -20);
    coins_.Show("popups/coins", coinPoint_ + Offset{-40, 8});
    amount_ = GameUtil::AddCommasInNumber(hourly_bonus::Amount());
    PlayEffect("bonusCollect.wav");
}

void HourlyBonusPopUp::HandleTouchAt(int x, int y) {
    if (stage_ != Stage::Collecting) buttons_.Press(x, y);
}

// Before the bonus is collected, a release reports `kOffline` or nothing: a good one only starts
// the flight, and the popup stays open. Once it is collected, the button closes the popup.
int HourlyBonusPopUp::HandleEndAt(int x, int y) {
    if (stage_ == Stage::Collected) return DismissOnButton(x, y);
    if (buttons_.Release(x, y) == kNoButton) return kNoButton;

    // Checked before the flight, so without a network no coins fly and `Collect` is not called.
    if (!tolvane::Misc().IsConnectedToNetwork()) {
        Dismiss();
        return kOffline;
    }
    StartFlight();
    return kNoButton;
}

// The point's x and y are eased separately over the same 25 frames. Only the x tween carries the
// completion handler, so one flight leads to one call of `AnimationComplete`.
void HourlyBonusPopUp::StartFlight() {
    using tolvane::kTweenEaseOutSine;
    stage_ = Stage::Collecting;
    Dim(kCollectingAlpha);
    tweens_.Add(
        kTweenEaseOutSine, coinPoint_.x, HUD::GetCoinX(), kFlightFrames,
        [this](double x) { AnimationUpdateHandlerX(x); }, [this] { AnimationComplete(); });
    tweens_.Add(kTweenEaseOutSine, coinPoint_.y, HUD::GetCoinY(), kFlightFrames,
                [this](double y) { AnimationUpdateHandlerY(y); });
}

void HourlyBonusPopUp::AnimationComplete() {
    if (!hourly_bonus::Collect()) {
        // Nothing was paid, so the bonus is offered again.
        stage_ = Stage::Ready;
        Dim(1);
        // The flight has left the point at the coin counter; the next offer starts from the place
        // `LoadContent` chose.
        coinPoint_ = panel_.At(0, -20);
        return;
    }
    stage_ = Stage::Collected;
    Dim(1);
    Button().Caption(captions_, "Continue", kCaptionNudge).SetCenter(panel_.At(0, -30));
}

// `body_` also writes the countdown, so both outcomes of the flight have to set the alpha back to
// 1.
void HourlyBonusPopUp::Dim(float alpha) {
    Button().SetAlpha(alpha);
    body_.setAlpha(alpha);
}

void HourlyBonusPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    stage_ == Stage::Collected ? DrawCountdown() : DrawOffer();
    buttons_.Draw();
}

void HourlyBonusPopUp::DrawOffer() {
    stars_.Draw();
    pirate_.Draw();
    coins_.Draw();
    body_.DrawCentred(coinPoint_ + Offset{30, 21}, amount_);
    coins_.SetCenter(coinPoint_ + Offset{-15, 30});
    body_.DrawCentred(panel_.At(0, 57), "Your Hourly Bonus is ready!");
    body_.DrawCentred(panel_.At(0, 37), "Collect now to activate it again!");
}

void HourlyBonusPopUp::DrawCountdown() {
    for (const float drop : {51, 95}) {
        line_.SetCenter(panel_.At(0, -drop));
        line_.Draw();
    }
    body_.DrawCentred(panel_.At(0, 50), "Next Hourly Bonus in");
    DrawTimeRemaining();
}

void HourlyBonusPopUp::DrawTimeRemaining() {
    digits_.DrawLeft(panel_.At(-70, 0), hourly_bonus::Countdown("%H:%M:%S"));
}

}  // namespace slots
