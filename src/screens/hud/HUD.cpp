/*
 * Supplies the bar with its figures and turns a released button into a change of screen. Each Draw
 * while active moves the coin counter one step towards the player's balance and hands the bar a
 * fresh set of readings. Experience takes a separate path: CalculateProgress works out the level,
 * raises the player to it and then updates the fill that the next Draw passes on.
 */
#include "screens/hud/HUD.h"

#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"
#include "popups/notices/PurchaseDisabledPopUp.h"
#include "screens/hud/HUDBar.h"
#include "screens/hud/LevelUp.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/options/OptionScreen.h"
#include "screens/statistics/StatsScreen.h"

namespace slots {
namespace {

constexpr int kTabletCoinY = 315;

void OpenOptions() { tolvane::PushScreen(engine::MakeRef<OptionScreen>()); }

void OpenStore() { tolvane::PushScreen(engine::MakeRef<PurchaseDisabledPopUp>()); }

void OpenAchievements() {
    const auto screen = engine::MakeRef<StatsScreen>();
    screen->ShowStats(Player().GetUserIndex());
    screen->SelectTab(StatScreenTab::Achievements);
}

void OpenScratchCard() {
    // The card is free only when the remaining time comes out as exactly 0.
    const bool isFree = GameData::GetInstance()->UpdateDailyBrimhaulRemainingTime() == 0;
    tolvane::PushScreen(engine::MakeRef<MiniGame_ScratchGame>(isFree));
}

}  // namespace

HUD* HUD::GetInstance() {
    // Created on first use and never deleted, so the pointer stays valid until the process ends.
    static auto* instance = new HUD;
    return instance;
}

HUD::HUD() { coinCounter_.Set(Player().GetTotalCoins()); }

// Defined here because deleting the bar needs the full HUDBar type, which the header only
// declares.
HUD::~HUD() = default;

void HUD::ResetInstance() {
    // Held buttons are let go without acting. The bar's pictures and the coin count are kept, and
    // a bar that was never needed is not created for this.
    if (bar_) bar_->LetGo();
    spinning_ = freeSpinActive_ = false;
    active_ = homeEnabled_ = true;
}

int HUD::GetCoinX() { return HUDBar::kCoinPoint.x; }

int HUD::GetCoinY() {
    return tolvane::EngineUtils::GetInstance()->getIsIPad() ? kTabletCoinY : HUDBar::kCoinPoint.y;
}

int HUD::GetLevelLimit(int level) { return GameData::GetInstance()->GetLevelLimit(level); }

HUDBar& HUD::Bar() {
    if (!bar_) bar_ = std::make_unique<HUDBar>();
    // Passing the flag on at each access lets SetHomeButtonStatus work before there is a bar.
    bar_->EnableHome(homeEnabled_);
    return *bar_;
}

void HUD::Draw() {
    if (!active_) return;
    // The counter stands still while the display is inactive. A gain of 600 takes 10 a frame, and
    // so 60 drawn frames.
    coinCounter_.StepTowards(Player().GetTotalCoins());
    Bar().Draw({.level = Player().GetLevel(),
                .percent = progress_.percent,
                .barFill = barFill_,
                .coins = coinCounter_.shown()});
}

void HUD::HandleTouchAtX(int x, int y) {
    if (active_ && !IsLocked()) Bar().Press(x, y);
}

void HUD::HandleTouchMoveAtX(int x, int y) {
    if (!IsLocked()) Bar().Move(x, y);
}

// A button pressed before the reels set off stays pressed, and answers a release once they stop.
void HUD::HandleTouchEndAtX(int x, int y) {
    if (IsLocked()) return;
    if (const std::optional<HUDButton> button = Bar().Release(x, y)) Act(*button);
}

void HUD::Act(HUDButton button) {
    // With no default, a compiler that checks enum switches can point out a button added without
    // an action.
    switch (button) {
        case HUDButton::Settings: return OpenOptions();
        case HUDButton::Home: return HandleBackButton();
        case HUDButton::Buy: return OpenStore();
        case HUDButton::Achievements: return OpenAchievements();
        case HUDButton::Bonus: return OpenScratchCard();
    }
}

void HUD::HandleBackButton() { tolvane::TransitionTo(engine::MakeRef<LobbyScreen>()); }

void HUD::CalculateProgress() {
    try {
        // The order matters: the first step may raise the player's level, which the second reads
        // to see whether it is the highest. If the first throws, the bar keeps its last fill.
        CalculateProgressFactors();
        UpdateProgressBar();
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The game content's levels cannot be used: %s", error.what());
    }
}

void HUD::CalculateProgressFactors() {
    progress_ = LevelProgress::For(Player().GetXP());
    RaisePlayerTo(progress_.level, freeSpinActive_);
}

void HUD::UpdateProgressBar() {
    if (!GameData::GetInstance()->IsLevelMax(Player().GetLevel())) barFill_ = progress_.fraction;
}

}  // namespace slots
