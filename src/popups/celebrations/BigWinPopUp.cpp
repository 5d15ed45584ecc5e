/*
 * Plays the big win as a chain in which each step starts the next on completion: the glitter drops
 * in, the title and its glow grow, then the coins are thrown. Only the last step sets
 * `introDone_`, which lets a tap away from the buttons collect. The win and the cleared share flag
 * are stored on construction, before anything is loaded.
 */
#include "popups/celebrations/BigWinPopUp.h"

#include <cstdlib>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/services/EasingNames.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

// What the shell is told about the big win's feed story.
enum BackgroundShare { kShared = 1, kNotShared = 2 };

constexpr int kGlitterFrames = 45;
constexpr int kGrowthFrames = 60;
constexpr float kTitleScale = 1.2f;
constexpr float kSwaySpeed = 0.3f;
constexpr float kSwayReach = 0.5f;

// A win in the middle of free spins can be neither shared nor gambled.
bool OffersButtons() { return !HUD::GetInstance()->IsFreeSpinActive(); }

// The animation throws the coin to the right from its left edge, so turning it aims the throw.
void Throw(Picture& coin, float speed) {
    coin.PlayAnimationWithName("BigWinAnim/coinAnim", speed);
    coin.SetRotationCenter(0, coin.GetHeight() / 2);
}

// Draws 0 to 8: 0 to 3 become 0.5, the rest a tenth of themselves. So 2 gives 0.5 and 7 gives 0.7;
// speeds run from 0.4 to 0.8, and 0.5 is the likeliest.
float RandomThrowSpeed() {
    const long tenths = lrand48() % 9;
    return tenths < 4 ? 0.5f : tenths * 0.1f;
}

}  // namespace

BigWinPopUp::BigWinPopUp(int64_t win)
    : CelebrationPopUp(kBigWinPopUp, {"common", "popups", "BigWinAnim"}), win_(win) {
    Player().SetBigWinCoins(win);
    // Reset for each win, so that an earlier win's choice to share does not carry over.
    tolvane::Misc().SaveInteger(stored_key::kShareBigWinInBackground, kNotShared);
}

void BigWinPopUp::LoadContent() {
    panel_.Show(kLargePanel);  // Never drawn: it only places the rest.
    const Offset nudge{0, captions_.HalfLine() - 7};
    buttons_.Add(kShare, kGreenButton, panel_.At(-70, -100)).Caption(captions_, "Share", nudge);
    buttons_.Add(kDouble, kGreenButton, panel_.At(70, -100)).Caption(captions_, "Double", nudge);

    glitter_.PlayAnimationWithName("BigWinAnim/glitter", 0.4f);
    glitter_.SetCenterX(panel_.GetCenterX());
    glow_.Show("BigWinAnim/glow", panel_.At(0, 40));
    glow_.SetAlpha(0.95f);
    title_.Show("BigWinAnim/bigWin", panel_.At(1, 40));
    // At scale 0 the title and glow stay unseen until the glitter has landed.
    UpdateBigWinScale(0);
    for (Picture& coin : coins_) {
        Throw(coin, 0);
        coin.SetCenter(title_.At(60, 0));
    }

    GlitterBounceTween();
    PlayTune("bigWinTune.wav");
}

// The tween handlers hold a pointer to this popup, so none may go on running after it is gone.
void BigWinPopUp::UnloadContent() {
    CelebrationPopUp::UnloadContent();
    tolvane::Tweener::RemoveAllTweens();
}

void BigWinPopUp::Update() {
    const float lean = title_.GetCenterX() - panel_.GetCenterX();
    if (lean > kSwayReach) sway_ = -kSwaySpeed;
    if (lean < -kSwayReach) sway_ = kSwaySpeed;
    title_.MoveX(sway_);
}

void BigWinPopUp::Draw() {
    glow_.Draw();
    title_.Draw();
    for (Picture& coin : coins_) coin.Draw();
    if (OffersButtons()) buttons_.Draw();
    glitter_.Draw();
    amount_.DrawCentred(glitter_.At(0, -20), GameUtil::AddCommasInNumber(win_));
}

void BigWinPopUp::HandleTouchAt(int x, int y) {
    if (OffersButtons()) buttons_.Press(x, y);
}

// `kShare` is reported with or without a Facebook login, but the flag is set only with one. During
// free spins the buttons are out of play, so after the intro any release collects.
int BigWinPopUp::HandleEndAt(int x, int y) {
    const int button = OffersButtons() ? buttons_.Release(x, y) : kNoButton;
    if (button == kShare && GameUtil::GetInstance()->IsFBLogin()) {
        tolvane::Misc().SaveInteger(stored_key::kShareBigWinInBackground, kShared);
    }
    return button == kNoButton && introDone_ ? kCollect : button;
}

void BigWinPopUp::GlitterBounceTween() {
    const float start = panel_.GetCenterY() + 300;
    // Or its first frame would show it where it is going to land.
    UpdateGlitterPosition(start);
    tweens_.Add(
        tolvane::kTweenEaseOutBounce, start, panel_.GetCenterY() - 160, kGlitterFrames,
        [this](float y) { UpdateGlitterPosition(y); }, [this] { BigWinScaleTween(); });
}

void BigWinPopUp::BigWinScaleTween() {
    tweens_.Add(
        tolvane::kTweenEaseOutBounce, 0, kTitleScale, kGrowthFrames,
        [this](float scale) { UpdateBigWinScale(scale); }, [this] { RandomizeCoinMotion(); });
}

void BigWinPopUp::UpdateBigWinScale(float scale) {
    title_.SetScaleFromCenter(scale);
    glow_.SetScaleFromCenter(scale);
}

// `Throw` starts each coin's animation again, now at a speed above 0, and sets the pivot that the
// random angle turns about.
void BigWinPopUp::RandomizeCoinMotion() {
    introDone_ = true;
    for (Picture& coin : coins_) {
        Throw(coin, RandomThrowSpeed());
        coin.SetRotation(lrand48() % 360);
    }
}

}  // namespace slots
