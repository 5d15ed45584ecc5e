/*
 * Runs in two phases, divided by amountShown_. First a tween scales the ruby from 1 to 2; its end
 * lets Draw show the amount and lets Update count frames. When the count is over, the result popup
 * is raised and the scene exits.
 */
#include "minigames/pick/Minigame_FinalScene.h"

#include "framework/screen/PopUpManager.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

constexpr int kGrowthFrames = 80;
constexpr int kAmountFrames = 300;
constexpr Point kAmountPlace{kScreenCentre.x, kScreenSize.height / 10};

}  // namespace

Minigame_FinalScene::Minigame_FinalScene(int amount) : amount_(25, std::to_string(amount)) {
    sheets_.AddBackdrop(kBackdrop);
}

void Minigame_FinalScene::LoadContent() {
    box_.Show("MgFinalSceneBg/box", kScreenCentre);
    ruby_.Show("MgFinalScene/ruby", kScreenCentre);
    amount_.Show(kAmountPlace);
    coin_.Play("MGChapter1Level1/Coin", 0.5f, kAmountPlace + Offset{-50, 25});
    stars_.SetScaleFromCenter(3);
    stars_.SetColor(PickLabel::kYellow.WithAlpha(0.8f));
    tweens_.Add(
        tolvane::kTweenEaseNone, 1, 2, kGrowthFrames,
        [this](double value) { updateScaleTween(value); }, [this] { TweenComplete(); });
    RevealScreen();
}

void Minigame_FinalScene::UnloadContent() {
    // Removes the tweens of every owner, not just those in tweens_.
    tolvane::Tweener::RemoveAllTweens();
    HUD::GetInstance()->SetHUDActive(true);
}

void Minigame_FinalScene::updateScaleTween(double scale) {
    // As the scale runs from 1 to 2, the stars' alpha goes from 0.1 to 0.2.
    stars_.SetAlpha(scale / 10);
    ruby_.SetScaleFromCenter(scale);
}

void Minigame_FinalScene::Update(int64_t /*milliseconds*/) {
    stars_.Step();
    // The count starts only once the amount is shown. The values 0 to 300 return here, so 301
    // updates pass and the next one goes on.
    if (!amountShown_ || framesShown_++ <= kAmountFrames) return;
    tolvane::RaisePopUp(
        engine::MakeRef<SwashbucklingResultPopUp>(SwashbucklingResultPopUp::kCompleted));
    ExitScreen();
}

void Minigame_FinalScene::Draw() {
    box_.Draw();
    stars_.Draw();
    ruby_.Draw();
    if (!amountShown_) return;
    amount_.Draw();
    coin_.Draw();
}

}  // namespace slots
