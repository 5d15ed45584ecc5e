/*
 * Turns a touch on a gem into coins, a way on, or the end of the round. Pick starts a dissolve,
 * and TweenComplete then looks up the gem's payout, books it and, for a token or a stone, sets
 * outcome_. FollowOutcome acts on that only when the coins have landed and this screen's tweens
 * are over. The score lives in MiniGameProgress and passes from level to level until EndRound pays
 * it out, which must happen once a round.
 */
#include "minigames/pick/Minigame_LevelScreen.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/system/Random.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/MinigameMessageScreen.h"
#include "minigames/pick/Minigame_FinalScene.h"
#include "minigames/pick/PickRules.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

using engine::Format;
using engine::MakeRef;
using tolvane::kTweenEaseNone;
using tolvane::PushScreen;

constexpr int kDissolveFrames = 15;
constexpr int kLabelFadeFrames = 60;
constexpr int kGameOverPauseFrames = 10;
constexpr int kShortestFlightFrames = 30;
constexpr int kFlightFramesSpread = 10;
constexpr int kCoinScatter = 20;
constexpr char kEndSound[] = "GameOver.wav";

// How far from the middle of its gem a coin may start, along one axis.
float Scatter() {
    const bool negative = engine::arc4random() % 2;
    // Gives 0 to 19, so with the sign a coin starts at most 19 from the middle along either axis.
    const auto distance = static_cast<float>(engine::arc4random() % kCoinScatter);
    return negative ? -distance : distance;
}

std::string LevelSheet(int chapter, int level) {
    return Format("MGChapter%dLevel%d", chapter, level);
}

std::string LevelBackdrop(int chapter, int level) {
    return Format("MinigameChapter%dLevel%dbg", chapter, level);
}

}  // namespace

// sheets_ is built from sheet_, so sheet_ must stay declared before it in the class. The result
// popup's art is prepared at each level, because the round can end at any of them.
Minigame_LevelScreen::Minigame_LevelScreen(int chapter, int level)
    : chapter_(chapter),
      level_(level),
      sheet_(LevelSheet(chapter, level)),
      sheets_{sheet_},
      nextArt_(ArtOf(chapter, level + 1)),
      payouts_(pick_rules::Payouts(level)) {
    sheets_.AddBackdrop(LevelBackdrop(chapter, level));
    for (const char* sheet : Minigame_FinalScene::kSheets) nextArt_.Add(sheet);
    nextArt_.AddBackdrop(Minigame_FinalScene::kBackdrop);
    for (const std::string& name : SwashbucklingResultPopUp::ArtNames()) nextArt_.Add(name);
}

tolvane::ArtAhead Minigame_LevelScreen::ArtOf(int chapter, int level) {
    tolvane::ArtAhead art({LevelSheet(chapter, level), "MinigameMessageScreen"});
    art.AddBackdrop(LevelBackdrop(chapter, level));
    return art;
}

void Minigame_LevelScreen::LoadContent() {
    background_.Show(sheet_ + "bg/" + sheet_ + "bg", kScreenCentre);
    advanceToken_.Show(sheet_ + "/AdvanceToken");
    advanceToken_.SetAlpha(0);
    // A gem and its payout share an index. The shuffle below changes the order of payouts_ but not
    // its size, so the link holds.
    for (int index = 0; index < std::ssize(payouts_); ++index) gems_.emplace_back(sheet_, index);

    scorePlate_.SetScaleX(1.3f);
    scorePlate_.Show(sheet_ + "/scoreLabel", kScreenCentre + Offset{0, 20});
    scoreLabel_.SetCenter(kScreenCentre + Offset{10, 150});
    scoreLabel_.ShowAmount(MiniGameProgress::Score());
    for (WinAnimationCoin& coin : coins_) {
        coin.PlayAnimationWithName(sheet_ + "/Coin", 1);
        // Visibility stands for flight in AreCoinsFlying: a coin left visible here would block
        // picks and hold up FollowOutcome.
        coin.SetVisible(false);
    }
    ShufflePayouts();
}

void Minigame_LevelScreen::ShufflePayouts() {
    for (size_t i = 0; i < payouts_.size(); ++i) {
        // Swaps each payout with itself or a later one. With 5 payouts and i = 3 the partner is 3
        // or 4; at the last i the divisor is 1, so it is never zero.
        std::swap(payouts_[i], payouts_[i + lrand48() % (payouts_.size() - i)]);
    }
}

// Picking

// Not before the first update either, which may put the message box in front.
bool Minigame_LevelScreen::TakesPicks() const {
    // The tween and coin checks keep pick_ from changing while callbacks of the last pick still
    // read it. They also keep the coins, which every win reuses, from being sent off again in
    // mid-flight.
    return frames_ > 0 && outcome_ == Outcome::Open && !tolvane::Tweener::IsTweenerActive() &&
           !AreCoinsFlying();
}

void Minigame_LevelScreen::HandleTouchAtX(int x, int y) {
    if (!TakesPicks()) return;
    // Only whole gems are searched, so one that is already spent cannot pay again.
    const auto gem = std::ranges::find_if(
        gems_, [=](const PickGem& gem) { return gem.IsWhole() && gem.Contains(x, y); });
    if (gem != gems_.end()) Pick(gem - gems_.begin());
}

void Minigame_LevelScreen::Pick(size_t index) {
    PlaySoundEffect(kClickSound);
    // Set before the tween is added, since its callbacks find their gem through pick_. dissolving_
    // marks a payout that is not booked yet, which CashOut needs to know.
    pick_ = index;
    dissolving_ = true;
    tweens_.Add(
        kTweenEaseNone, 1, 0, kDissolveFrames, [this](double value) { updateAlphaTween(value); },
        [this] { TweenComplete(); });
    advanceToken_.SetCenter(gems_[pick_].Centre());
}

void Minigame_LevelScreen::updateAlphaTween(double opacity) {
    gems_[pick_].Dissolve(opacity);
    // The token appears as its gem goes: at a gem opacity of 0.25 it stands at 0.75.
    if (payouts_[pick_] == pick_rules::kAdvanceToken) advanceToken_.SetAlpha(1 - opacity);
}

void Minigame_LevelScreen::TweenComplete() {
    // Cleared before the payout is booked, so that CashOut does not book the same gem again.
    dissolving_ = false;
    gems_[pick_].HideGlow();
    switch (payouts_[pick_]) {
        case pick_rules::kAdvanceToken: return WinAdvanceToken();
        case pick_rules::kGameOver: return HitGameOver();
        default: return WinCoins();
    }
}

void Minigame_LevelScreen::WinCoins() {
    const int coins = MiniGameProgress::CoinsFor(payouts_[pick_]);
    gems_[pick_].label().ShowAmount(coins);
    // While this fade runs, no pick is taken and FollowOutcome waits.
    tweens_.Add(kTweenEaseNone, 1, 0, kLabelFadeFrames,
                [this](double value) { updateCoinAlpha(value); });
    AddFlyCoins();
    AddToScore(coins);
}

void Minigame_LevelScreen::updateCoinAlpha(double opacity) {
    gems_[pick_].label().SetColor(PickLabel::kYellow.WithAlpha(opacity));
}

void Minigame_LevelScreen::WinAdvanceToken() {
    const int coins = MiniGameProgress::CoinsFor(pick_rules::AdvancePayout(level_));
    const bool lastLevel = level_ == pick_rules::kLevels;
    gems_[pick_].label().ShowAmount(coins);
    // Draw applies this flag to all gems, so a token that pays nothing, or one on the last level,
    // hides the labels of earlier picks too.
    labelsShown_ = coins != 0 && !lastLevel;
    // Below the last level the coins fly even for a payout of 0; on the last one they need an
    // amount above 0.
    if (coins > 0 || !lastLevel) AddFlyCoins();
    // Has to precede WinTreasure, whose EndRound pays out the score as it stands by then.
    AddToScore(coins);

    if (lastLevel) return WinTreasure();
    outcome_ = Outcome::NextLevel;
}

void Minigame_LevelScreen::WinTreasure() {
    PlaySoundEffect(kEndSound);
    const std::optional<int> payout = pick_rules::FinalPayout();
    // Without a final payout the round ends like a game over, but the token's own coins are
    // already in the score and are paid.
    if (!payout) return EndRound(Outcome::GameOver);

    treasure_ = MiniGameProgress::CoinsFor(*payout);
    AddToScore(treasure_);
    EndRound(Outcome::Treasure);
}

void Minigame_LevelScreen::HitGameOver() {
    PlaySoundEffect(kEndSound);
    gems_[pick_].label().setText("Game Over");
    EndRound(Outcome::GameOver);
}

void Minigame_LevelScreen::AddToScore(int coins) {
    MiniGameProgress::AddToScore(coins);
    // Shows the stored score and not a running sum of its own, so the label agrees with the amount
    // that will be paid, even at the limit.
    scoreLabel_.ShowAmount(MiniGameProgress::Score());
}

void Minigame_LevelScreen::EndRound(Outcome outcome) {
    // Pays whatever the score holds, so all coins must be added first. Moving outcome_ away from
    // Open then keeps FollowOutcome and CashOut from paying a second time.
    MiniGameProgress::PayOut();
    outcome_ = outcome;
}

void Minigame_LevelScreen::CashOut() {
    // Books the pending gem first, which may itself end the round. If it hides the stone,
    // TweenComplete pays out and sets GameOver, and the test of outcome_ below then skips a second
    // payout.
    if (dissolving_) TweenComplete();
    // Also drops the dissolve tween, whose end would otherwise book the gem again.
    tweens_.Clear();
    // NextLevel counts as unpaid, because a token below the last level only adds to the score.
    if (outcome_ == Outcome::Open || outcome_ == Outcome::NextLevel) EndRound(Outcome::GameOver);
    ExitScreen();
}

void Minigame_LevelScreen::AddFlyCoins() {
    for (WinAnimationCoin& coin : coins_) {
        // Flights last 30 to 39 frames, so the coins do not all land together.
        const int frames = kShortestFlightFrames + engine::arc4random() % kFlightFramesSpread;
        const Point start = gems_[pick_].Centre() + Offset{Scatter(), Scatter()};
        coin.SetCenter(start);
        coin.SetVisible(true);
        coin.AddTweenFrom(start, scoreLabel_.GetCenter(), frames);
    }
}

bool Minigame_LevelScreen::AreCoinsFlying() const {
    return std::ranges::any_of(coins_, &WinAnimationCoin::IsVisible);
}

// Frame by frame

void Minigame_LevelScreen::Update(int64_t /*milliseconds*/) {
    // Runs before the message test, so a level without gems has already left Open and pushes no
    // message.
    FollowOutcome();
    ++frames_;
    if (frames_ == 1 && level_ == 1 && outcome_ == Outcome::Open) {
        PushScreen(MakeRef<MinigameMessageScreen>(pick_rules::Message(level_)));
    }
    if (frames_ == 2) PlaySoundEffect("GlowAnim.wav");
    for (PickGem& gem : gems_) gem.Update();
}

void Minigame_LevelScreen::FollowOutcome() {
    if (AreCoinsFlying() || tweens_.IsActive()) return;
    switch (outcome_) {
        case Outcome::Open:
            // A level with nothing left to pick would keep the player for ever.
            if (std::ranges::none_of(gems_, &PickGem::IsWhole)) EndRound(Outcome::GameOver);
            break;
        case Outcome::NextLevel: AdvanceTokenGain(); break;
        case Outcome::Treasure: AddGameOverPopup(); break;
        case Outcome::GameOver:
            // The counter passes 10 only once, so the popup is raised on the eleventh call and not
            // on later ones. Counting starts after the coins and tweens are done.
            if (gameOverFrames_++ == kGameOverPauseFrames) AddGameOverPopup();
            break;
    }
}

void Minigame_LevelScreen::AdvanceTokenGain() {
    // Nothing is paid here: the score stays stored, and the next level goes on adding to it.
    MiniGameProgress::SetLevel(level_ + 1);
    PushScreen(MakeRef<Minigame_LevelScreen>(chapter_, level_ + 1));
    ExitScreen();
}

void Minigame_LevelScreen::AddGameOverPopup() {
    if (outcome_ == Outcome::Treasure) {
        // The final scene raises the result popup and switches the HUD on by itself, so this
        // branch does neither.
        PushScreen(MakeRef<Minigame_FinalScene>(treasure_));
    } else {
        tolvane::RaisePopUp(MakeRef<SwashbucklingResultPopUp>(SwashbucklingResultPopUp::kGameOver));
        HUD::GetInstance()->SetHUDActive(true);
    }
    ExitScreen();
}

void Minigame_LevelScreen::Draw() {
    background_.Draw();
    // Drawn beneath the gems, so the token shows through as its gem dissolves.
    advanceToken_.Draw();
    for (PickGem& gem : gems_) gem.Draw(labelsShown_);
    scorePlate_.Draw();
    scoreLabel_.Draw();
    for (WinAnimationCoin& coin : coins_) coin.Draw();
}

void Minigame_LevelScreen::HandleShaderReset() {
    for (PickGem& gem : gems_) gem.RenewSparkles();
}

}  // namespace slots
