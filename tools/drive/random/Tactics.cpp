/*
 * Makes one short move of random play per call. `Move` deals first with a popup, then waits out
 * loading and transitions, and then lets the name of the screen choose the handler; `Browse` takes
 * what no handler claims. The handlers mix aimed taps with random ones by rolling `OneIn`, so the
 * order of their branches matters: a later branch gets only what the earlier rolls leave over.
 * Nothing is remembered between moves, as every decision reads the game's state afresh.
 */
#include "drive/random/Tactics.h"

#include "drive/random/Sight.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"
#include "popups/betting/BetEditPopUp.h"
#include "screens/lobby/MachineIcon.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace drive {

using desktop::DrivenGame;
using engine::Offset;
using engine::Point;
using engine::Rect;
using namespace slots;

namespace {

// Places are in the game's own coordinates, where y grows upward: the top bar starts at 295 and
// the bottom bar at 10.
constexpr Rect kTopBar{0, 295, 480, 20};
constexpr Rect kBottomBar{0, 10, 480, 25};
constexpr Rect kCloseCorner{400, 260, 60, 50};
constexpr Point kCarousel{240, 160};
constexpr Rect kHourlyBonusButton{400, 8, 60, 20};
constexpr Point kLinesButton{78, 24};
constexpr Point kBetButton{140, 24};
constexpr Point kSpinButton{426, 24};
constexpr Point kBesideEditor{470, 160};
constexpr Point kHomeButton{436, 305};
constexpr Point kCashOutButton{115, 42};
constexpr Point kGambleButtons[] = {{260, 184}, {380, 184}, {230, 83}, {290, 83},
                                    {350, 83},  {410, 83},  {436, 275}};
constexpr Rect kScratchTiles{230, 60, 170, 130};
constexpr Rect kScratchPrize{70, 80, 130, 64};

constexpr float kSwipe = 80;
constexpr int kAutospinHoldFrames = 130;
constexpr int kCarouselFrames = 60;
constexpr int kHourSeconds = 3600;
// High bets bring levels, and levels the other machines; too high, and the coins run out.
constexpr int kFewestBetsInHand = 8;
constexpr int kMostBetsInHand = 30;

// Null when no popup shows, and also when the one in front is not a `PopUp`, so callers must test
// for it even while the popup count is above zero.
PopUp* FrontPopUp() {
    if (!sight::PopUps().IsShowing()) return nullptr;
    return dynamic_cast<PopUp*>(sight::PopUps().Queue().front().get());
}

// Above zero when the bet should go up, below when it should go down.
int BetAdvice() {
    if (!sight::Machine()) return 0;
    // Whole bets in hand, rounded down. With 1000 coins, a total bet of 20 leaves 50 bets and
    // gives 1, a bet of 200 leaves 5 and gives -1, and anything from 8 to 30 bets gives 0.
    const int64_t bets = Player().GetTotalCoins() / sight::Machine()->betData().GetTotalBet();
    return (bets > kMostBetsInHand) - (bets < kFewestBetsInHand);
}

// The place in the carousel of the nearest machine, from `from` downward, that passes the test.
std::optional<int> FindMachine(int from, const std::function<bool(const MachineIcon&)>& test) {
    const GameData& data = *GameData::GetInstance();
    for (int i = from; i >= 0; --i) {
        if (test(*data.GetMachineIconAtIndex(i))) return i;
    }
    return std::nullopt;
}

}  // namespace

void Tactics::Move() {
    // This must come first: a popup lies over the screen, so a move meant for the screen below
    // would land on the popup.
    if (sight::PopUps().count() > 0) return AnswerPopUp();
    const std::string screen = DrivenGame::ScreenName();
    if (DrivenGame::InTransition() || screen == "SplashScreen" || screen == "LoadingScreen") {
        return hand_.Pause(30);
    }
    if (screen == "LobbyScreen") return PlayLobby();
    if (screen == "GamePlayScreen" && sight::Machine()) return PlayMachine(*sight::Machine());
    if (screen == "DoubleOrNothingScreen") return Gamble();
    if (screen == "MiniGame_ScratchGame")
        return Scratch(*tolvane::FindScreen<MiniGame_ScratchGame>());
    if (screen == "Minigame_LevelScreen")
        return PickGem(*tolvane::FindScreen<Minigame_LevelScreen>());
    if (screen == "OutOfCoinsScreen") return SaveUp();
    Browse();
}

Point Tactics::LikelyButton() {
    if (PopUp* popUp = FrontPopUp()) {
        const std::vector<int> results = popUp->Buttons().Results();
        // Without this, the range for the random index below would be 0 to -1.
        if (results.empty()) return hand_.Anywhere();
        return popUp->Buttons()[results[hand_.Between(0, std::ssize(results) - 1)]].VisibleCentre();
    }
    // A screen on top of another is likely to have its way out in the corner.
    if (sight::Screens().size() > 1) return hand_.Within(kCloseCorner);
    return hand_.Within(hand_.OneIn(2) ? kTopBar : kBottomBar);
}

void Tactics::AnswerPopUp() {
    hand_.Pause(8);
    // The front popup is looked up only after the pause, and the count is tested again below,
    // because the popup may have closed in the meantime.
    if (auto* editor = dynamic_cast<BetEditPopUp*>(FrontPopUp())) return EditBet(*editor);
    if (sight::PopUps().count() > 0) hand_.Tap(hand_.OneIn(6) ? hand_.Anywhere() : LikelyButton());
}

void Tactics::EditBet(PopUp& editor) {
    if (hand_.OneIn(4)) return hand_.Tap(kBesideEditor);
    // Lines go up three times in four, whatever the coins allow. The bet follows the advice, and
    // the next test is needed because advice of 0 would otherwise count as down.
    const bool up = editor.GetPopUpID() == kBetLinesEditPopUp ? !hand_.OneIn(4) : BetAdvice() > 0;
    if (editor.GetPopUpID() == kBetAmountEditPopUp && BetAdvice() == 0)
        return hand_.Tap(kBesideEditor);
    hand_.Tap(editor.Buttons()[up ? BetEditPopUp::kUp : BetEditPopUp::kDown].VisibleCentre());
}

void Tactics::PlayLobby() {
    // One time in four a ready bonus is passed over, so that the rest of the lobby still gets its
    // turn.
    if (hourly_bonus::IsReady() && !hand_.OneIn(4))
        return hand_.Tap(hand_.Within(kHourlyBonusButton));
    if (hand_.OneIn(3)) return hand_.Tap(LikelyButton());
    ChooseMachine();
}

// Mostly one that is unlocked, and by preference the newest.
void Tactics::ChooseMachine() {
    const int last = GameData::GetInstance()->GetNumberOfMachines() - 1;
    const auto centred = FindMachine(last, &MachineIcon::IsAtCenter);
    // No icon is centred while the carousel is moving, and without one the steps below cannot be
    // counted.
    if (!centred) return hand_.Pause(kCarouselFrames);
    // The search runs downward from a random place, and each locked icon on the way has one chance
    // in 15. If only places 0 to 3 are unlocked, a start at 7 rolls for 7, 6, 5 and 4, and
    // otherwise settles on 3.
    const auto wanted = FindMachine(hand_.Between(0, last), [&](const MachineIcon& icon) {
        return !icon.IsMachineLocked() || hand_.OneIn(15);
    });
    // From 2 to 5 is three swipes to the left; a negative count swipes right. If no machine was
    // wanted the count is 0, and the centred one is tapped.
    const int steps = wanted.value_or(*centred) - *centred;
    // The lobby is checked before each swipe, since something may have replaced it during the
    // wait.
    for (int step = 0; step < std::abs(steps) && sight::InLobby(); ++step) {
        hand_.Drag(kCarousel, kCarousel + Offset{steps > 0 ? -kSwipe : kSwipe, 0});
        game_.Wait(kCarouselFrames);
    }
    hand_.Tap(kCarousel);
    hand_.Pause(30);
}

void Tactics::PlayMachine(const veltrano::BRMGenericSlotMachine& machine) {
    if (machine.state() != veltrano::MachineState::Idle) {
        // Most spins are hurried, which also ends autospin.
        if (hand_.OneIn(machine.IsAutospinning() ? 40 : 2)) hand_.Tap(kSpinButton);
        return hand_.Pause(12);
    }
    // Rare moves are rolled first and the plain spin comes last, so most idle moves fall through
    // to a spin. The bet button is tried only when the advice is not 0.
    if (hand_.OneIn(50)) return hand_.Tap(kHomeButton);
    if (hand_.OneIn(20)) return hand_.Tap(LikelyButton());
    if (hand_.OneIn(60)) return hand_.Hold(kSpinButton, kAutospinHoldFrames);
    if (hand_.OneIn(40)) return hand_.Tap(kLinesButton);
    hand_.Tap(BetAdvice() != 0 && hand_.OneIn(4) ? kBetButton : kSpinButton);
}

void Tactics::Gamble() {
    // Half of the taps cash out, and the other half are shared among the gamble buttons.
    hand_.Tap(hand_.OneIn(2) ? kCashOutButton
                             : kGambleButtons[hand_.Between(0, std::ssize(kGambleButtons) - 1)]);
    hand_.Pause(30);
}

void Tactics::Scratch(const MiniGame_ScratchGame& card) {
    using enum MiniGame_ScratchGame::State;
    // In these two states there is nothing to scratch. In the others, both ends of the stroke lie
    // in the same area, so it never leaves the tiles or the prize.
    if (card.state() == Result || card.state() == Countdown) return Browse();
    const Rect area = card.state() == Prize ? kScratchPrize : kScratchTiles;
    const Point from = hand_.Within(area);
    hand_.Drag(from, hand_.Within(area));
}

void Tactics::PickGem(const Minigame_LevelScreen& cave) {
    if (!cave.gems().empty()) {
        // The gems are read at the moment of the tap; with none on show, the move is only a wait.
        hand_.Tap(cave.gems()[hand_.Between(0, std::ssize(cave.gems()) - 1)].Centre());
    }
    hand_.Pause(20);
}

// Leaves the machine, and comes back when the hourly bonus is ready.
void Tactics::SaveUp() {
    // Two times in three the screen is merely browsed, so its own buttons get tried before the
    // hour is skipped.
    if (!hand_.OneIn(3)) return Browse();
    game_.Back();
    game_.Away(kHourSeconds);
    game_.Back();
}

void Tactics::Browse() {
    // Going back now and then keeps play from staying for good on a screen where no tap leads
    // anywhere.
    if (hand_.OneIn(12)) return game_.Back();
    hand_.Tap(hand_.OneIn(4) ? LikelyButton() : hand_.Anywhere());
    hand_.Pause(6);
}

}  // namespace drive
