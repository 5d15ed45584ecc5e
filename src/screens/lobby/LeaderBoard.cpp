/*
 * Runs a panel that slides up from the bottom of the screen and a bonus button on its edge. Update
 * compares the stored bonusReady_ with the bonus's current state, switches the pictures on a
 * change, fills the bar and moves the parts by one slide step. LoadContent must come before
 * Update, Draw and touches, because the friends and the font exist from then until UnloadContent.
 */
#include "screens/lobby/LeaderBoard.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/system/Random.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/SocialActions.h"

namespace slots {
namespace {

// How far the panel and the friends on it lie below their places.
constexpr float kStowedDepth = 125;
constexpr float kSlideStep = 12;

constexpr float kLabelX = kScreenCentre.x + 70;
constexpr float kBarX = kScreenCentre.x + 121;
constexpr int kBlinkFrames = 16;

constexpr char kCoinSheet[] = "MGChapter1Level1";
constexpr char kStatsSheet[] = "statscreen";

}  // namespace

LeaderBoard::LeaderBoard()
    : players_(Player().GetFriendsCount() + 1), bonusReady_(hourly_bonus::IsReady()) {}

std::vector<std::string> LeaderBoard::TextureNames() {
    return {kCoinSheet, kStatsSheet, Font::PageOf(kBodyFont)};
}

void LeaderBoard::LoadContent() {
    sheets_ = {kCoinSheet, kStatsSheet};
    font_.emplace(kBodyFont);
    panel_.Show("lobby/leaderboard");
    // The panel is placed first, because the button takes its place from it and the bar takes its
    // height from the button.
    panel_.SetPosition(-44, -kStowedDepth);
    friends_.emplace(players_).Move(-kStowedDepth);

    collect_.Show("lobby/HourlyBonusCollect", panel_.At(190, 60));
    bar_.Show("lobby/hourlyBonus_loading", {kBarX, collect_.GetCenterY() + 6});
    for (WinAnimationCoin& coin : coins_) {
        coin.PlayAnimationWithName("MGChapter1Level1/Coin", 0.8f);
        coin.SetScalingFactor(0.6f);
        coin.SetVisible(false);
    }
    // Also now, since nothing is updated while the lobby fades in.
    ShowBonus(bonusReady_);
    FillBar();
}

void LeaderBoard::UnloadContent() {
    friends_.reset();
    font_.reset();
    sheets_ = {};
}

void LeaderBoard::Update() {
    if (const bool ready = hourly_bonus::IsReady(); ready != bonusReady_) ShowBonus(ready);
    if (bonusReady_) Blink();
    FillBar();
    Slide();
}

// The hourly bonus

void LeaderBoard::ShowBonus(bool ready) {
    bonusReady_ = ready;
    // Each change starts the blink afresh at full opacity, so the waiting button is not left half
    // faded.
    blinkFrame_ = 0;
    collect_.Show(ready ? "lobby/HourlyBonusCollect_TO" : "lobby/HourlyBonusCollect");
    collect_.SetAlpha(1);
    label_.Show(ready ? "lobby/hourly_bonus_white" : "lobby/NextBonusIn_white",
                {kLabelX, collect_.GetCenterY() - (ready ? 2 : 1)});
}

void LeaderBoard::Blink() {
    // The count runs from 0 to 31: opaque below 16, half faded from 16 on.
    blinkFrame_ = (blinkFrame_ + 1) % (2 * kBlinkFrames);
    collect_.SetAlpha(blinkFrame_ < kBlinkFrames ? 1 : 0.5f);
}

int LeaderBoard::CalculateBonusTimePercentage() {
    // With an hour of 3600 seconds a percent is 36 seconds, so 1800 seconds left give 50. The
    // result can fall outside 0 to 100, and FillBar clamps it.
    constexpr int64_t kSecondsPerPercent = GameUtil::kHourlyBonusSeconds / 100;
    return static_cast<int>(100 - hourly_bonus::SecondsLeft() / kSecondsPerPercent);
}

void LeaderBoard::FillBar() {
    // A clock that has been put back leaves more than an hour to wait.
    bar_.SetScaleX(std::clamp(CalculateBonusTimePercentage(), 0, 100) / 100.0f);
    bar_.SetX(kBarX - bar_.GetWidth() / 2);
}

void LeaderBoard::AddHourlyBonusCoins() {
    // A refused collection changes nothing: no coins fly and the button stays as it is.
    if (!hourly_bonus::Collect()) return;
    LaunchCoins();
    // Switched at once, so a second tap before the next update finds no bonus ready.
    ShowBonus(false);
    engine::AudioEngine::PlayEffect("bonusCollect.wav");
}

void LeaderBoard::LaunchCoins() {
    const Point counter{collect_.GetCenterX() - 380, kScreenSize.height - 15};
    for (WinAnimationCoin& coin : coins_) {
        const Point start = collect_.At(0, engine::arc4random() % 10);
        coin.SetVisible(true);
        coin.SetCenter(start);
        // Starts that differ by 0 to 9 and last arguments from 70 to 89 keep the coins from moving
        // as one.
        coin.AddTweenFrom(start, counter, engine::arc4random() % 20 + 70);
    }
}

// Sliding

void LeaderBoard::Slide() {
    // slideFrame_ records how far up the panel is, so a slide turned round at frame 4 goes back 4
    // steps and ends where it began.
    if (slideFrame_ == (wantedUp_ ? kSlideFrames : 0)) return;
    const int direction = wantedUp_ ? 1 : -1;
    slideFrame_ += direction;
    Move(direction * kSlideStep);
}

void LeaderBoard::Move(float dy) {
    for (Picture* part : {&panel_, &collect_, &bar_, &label_}) part->MoveY(dy);
    friends_->Move(dy);
}

// Touches

void LeaderBoard::HandleTouchAtX(int x, int y) {
    collectPressed_ = collect_.ContainsPoint(x, y);
    if (IsActive() && !GameUtil::GetInstance()->IsFBLogin()) friends_->ConnectButton().Press(x, y);
}

void LeaderBoard::HandleTouchMoveAtX(int x, int y) {
    // Leaving the button cancels the press, even if the finger comes back before it lifts.
    if (!collect_.ContainsPoint(x, y)) collectPressed_ = false;
    friends_->ConnectButton().Move(x, y);
}

void LeaderBoard::HandleTouchEndAtX(int x, int y) {
    if (std::exchange(collectPressed_, false) && collect_.ContainsPoint(x, y) && bonusReady_) {
        AddHourlyBonusCoins();
    }
    if (friends_->ConnectButton().Release(x, y)) {
        LogInWithSocialNetwork();
    } else if (IsActive() && GameUtil::GetInstance()->IsFBLogin() && !panel_.ContainsPoint(x, y)) {
        SetStatus(false);
    }
}

// Drawing

void LeaderBoard::Draw() {
    panel_.Draw();
    if (slideFrame_ > 0) friends_->Draw();
    bar_.Draw();
    label_.Draw();
    DrawTimeRemainingOnLeaderBoard();
    DrawInvitation();
    // Drawn before the button, so the coins come out from behind it.
    for (WinAnimationCoin& coin : coins_) coin.Draw();
    collect_.Draw();
    bar_.Draw();
}

void LeaderBoard::DrawTimeRemainingOnLeaderBoard() {
    font_->SetColor(kBlack);
    font_->DrawLeft(collect_.At(-89, -font_->HalfLine() - 9), hourly_bonus::Countdown("%M:%S"));
}

void LeaderBoard::DrawInvitation() {
    // The text rides with the panel: its first line lies at -41 when the panel is down and at 79
    // when it is up.
    const float lift = slideFrame_ * kSlideStep;
    font_->SetColor(kWhite);
    font_->DrawCentred({kScreenCentre.x, lift - 41}, "To send gifts to friends and share your");
    font_->DrawCentred({kScreenCentre.x, lift - 65}, "achievements, connect with Facebook!");
}

}  // namespace slots
