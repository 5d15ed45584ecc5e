// The popups of the game's machine: when it raises them, and what it does on their answers.

#include <algorithm>
#include <utility>

#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "minigames/gamble/DoubleOrNothingScreen.h"
#include "popups/betting/BetAmountEditPopUp.h"
#include "popups/betting/BetLinesEditPopUp.h"
#include "popups/celebrations/BigWinPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/celebrations/WinAnimationPopUp.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "popups/intros/SwashbucklingPopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/login/SocialActions.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "slotengine/betting/BRMSlotMachineDataManager.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"
#include "slotengine/machines/GameRules.h"

namespace veltrano {
namespace {

using engine::MakeRef;
using tolvane::PopUps;
using namespace slots;

constexpr char kBigWinStory[] = "f_26";

// Two of the out-of-coins popup's results.
constexpr int kBuyCoins = 1;
constexpr int kInviteFriends = 2;

// Popups that others raise, and that the machine waits for all the same.
constexpr PopUpID kInterruptions[] = {kLevelUnlockedPopUp, kSwashbucklingResultPopUp,
                                      kAchievementUnlockedPopUp, kMachineUnlockPopUp};
// Popups that only a machine can answer.
constexpr PopUpID kMachinePopUps[] = {
    kFreeSpinPopUp,      kSwashbucklingPopUp,       kLevelUnlockedPopUp,
    kWinAnimationPopUp,  kAchievementUnlockedPopUp, kBigWinPopUp,
    kBetAmountEditPopUp, kBetLinesEditPopUp};

}  // namespace

bool BRMGenericSlotMachine::OwesPopUp() const {
    // A debt passes through up to three stages: a big win not raised yet, a bonus round waiting
    // behind it, and popups raised but not answered. MayPlayOn and the spin button both rest on
    // this test, so a new kind of debt has to be added here.
    return bigWinToShow_ || bonusAfterBigWin_ || !awaited_.IsEmpty();
}

void BRMGenericSlotMachine::UpdatePopUps() {
    // Another screen may be the one that hears the answers.
    if (!IsOnlyScreen()) return;

    // The order matters. The first two steps may add to the awaited popups, RaiseMissing puts back
    // those that the queue lacks, and FollowPopUpQueue then sets the state by what is still
    // awaited.
    RaiseNews();
    // The delay counts down only while a big win is waiting. With a delay of 1 this frame lowers
    // it to 0 and the next one launches the popup; with 0 it is launched in the first pass.
    if (bigWinToShow_ && bigWinDelay_-- <= 0) LaunchBigWinEvent();
    awaited_.RaiseMissing();
    FollowPopUpQueue();
}

void BRMGenericSlotMachine::RaiseNews() {
    // At most one piece of news is raised in a frame. Achievements and level-ups wait for Idle,
    // and since the exchange is not reached before that, a level-up is not forgotten meanwhile.
    const bool idle = state_ == MachineState::Idle;
    if (idle && Player().IsAchievementObtained()) {
        ShowObtainedAchievement();
    } else if (idle && std::exchange(GameUtil::levelUpPending, false)) {
        Await(kLevelUnlockedPopUp, [] { return MakeRef<LevelUnlockedPopUp>(Player().GetLevel()); });
    } else if (std::exchange(GameUtil::bigWinClosed, false) &&
               std::exchange(bonusAfterBigWin_, false)) {
        // The flag for the waiting round is already cleared, but DoBonusAction awaits its popup in
        // the same call, so no spin can slip in between.
        DoBonusAction();
    }
}

void BRMGenericSlotMachine::FollowPopUpQueue() {
    // Besides its own awaited popups, the machine also stops for an interruption that others have
    // put in front.
    if (!awaited_.IsEmpty() || std::ranges::count(kInterruptions, PopUps().getCurrentPopUp())) {
        Resume(MachineState::WaitingOnPopUp);
    } else if (MayPlayOn()) {
        // A bonus game that has gone without its result popup is over all the same.
        if (std::exchange(GameUtil::isMiniGameActive, false)) {
            GameUtil::bonusRoundActive = false;
            Player().SetSpinResult();
        }
        // Only a wait is ended here; Idle and BetweenFreeSpins must not be overwritten, as this
        // runs in every undisturbed frame.
        if (state_ == MachineState::WaitingOnPopUp) Resume(MachineState::ShowingWins);
    }
}

void BRMGenericSlotMachine::Await(int popUpID, AwaitedPopUps::Factory make) {
    awaited_.Raise(popUpID, std::move(make));
    // The state changes now and not at the next UpdatePopUps, because the inherited Update runs
    // before that and would play on.
    state_ = MachineState::WaitingOnPopUp;
}

void BRMGenericSlotMachine::AnnounceFreeSpins() {
    // The values are copied into the factory, as in the other announcements here. It may run again
    // long after this call, when the members could belong to another spin.
    Await(kFreeSpinPopUp, [spins = result_.freeSpinsWon, showCount = !hasStickyWilds_] {
        return MakeRef<FreeSpinPopUp>(spins, showCount);
    });
}

void BRMGenericSlotMachine::AnnounceRoundWin() {
    Await(kWinAnimationPopUp, [win = freeSpinRoundWin_] {
        auto popUp = MakeRef<WinAnimationPopUp>();
        popUp->SetWinType(winType::FreeSpins);
        popUp->SetScore(win);
        return popUp;
    });
}

void BRMGenericSlotMachine::DoBonusAction() {
    GameUtil::bonusRoundActive = true;
    Await(kSwashbucklingPopUp, [] { return MakeRef<SwashbucklingPopUp>(); });
    // Counted here and not in the factory, which may build the popup for the same round more than
    // once.
    Player().IncrementBonusRounds(1);
}

void BRMGenericSlotMachine::LaunchBigWinEvent() {
    // The awaited entry takes over from the flag within this call, so OwesPopUp does not turn
    // false between the two.
    bigWinToShow_ = false;
    Await(kBigWinPopUp, [win = result_.totalWin] { return MakeRef<BigWinPopUp>(win); });
}

// A bonus round or a big win on offer goes first; the achievement waits for them.
void BRMGenericSlotMachine::ShowObtainedAchievement() {
    if (GameUtil::bonusRoundActive || GameUtil::bigWinPending || bigWinToShow_) return;
    // Cleared only once nothing stands in the way, so an achievement that was put off is tried
    // again in a later idle frame.
    Player().SetAchievementObtained(false);
    CallAchievementPopUp(Player().GetObtainedAchievement());
}

void BRMGenericSlotMachine::CallAchievementPopUp(const std::string& id) {
    Await(kAchievementUnlockedPopUp, [id] {
        auto popUp = MakeRef<AchievementUnlockedPopUp>();
        popUp->setAchievement(id);
        return popUp;
    });
}

void BRMGenericSlotMachine::BetButtonAction() {
    if (!MayChangeBet() || !IsUndisturbed()) return;
    // The editor is not awaited: the player has opened it and is owed nothing, so a lost one is
    // not raised again. The same object serves each time, which is why its text has to be set to
    // the current bet.
    PopUps().addPopUp(betAmountPopUp_);
    betAmountPopUp_->SetText(betData().GetBetAmountPerLine());
}

void BRMGenericSlotMachine::LineButtonAction() {
    if (!MayChangeBet() || !IsUndisturbed()) return;
    PopUps().addPopUp(betLinesPopUp_);
    betLinesPopUp_->SetText(betData().GetBetLines());
}

bool BRMGenericSlotMachine::HandleBackButtonTouch() {
    // Returning true leaves the machine in play, so the press has no effect during a spin, a round
    // of free spins or the bonus popup. False is returned only after Leave has settled what is
    // owed.
    if (state_ == MachineState::Spinning || freeSpinMode_ ||
        PopUps().getCurrentPopUp() == kSwashbucklingPopUp) {
        return true;
    }
    // The popup in front may be one that is not in kMachinePopUps, and DismissPopUps would leave
    // that one standing.
    PopUps().dismissPopUp();
    Leave();
    return false;
}

// What they owe the player is paid. An achievement whose popup has not been raised yet stays
// obtained, for the next machine to show.
void BRMGenericSlotMachine::DismissPopUps() {
    // Entries that stayed here would keep OwesPopUp true and be raised again if the machine were
    // loaded once more.
    awaited_.Forget();
    for (PopUpID id : kMachinePopUps) PopUps().dismissPopUpsWithID(id);
}

void BRMGenericSlotMachine::PopUpCallback(int popUpID, int result) {
    // A result without a button is no answer. The awaited entry stays, so a popup that has
    // vanished this way is raised again.
    if (result == tolvane::IPopUp::kNoButton) return;

    switch (popUpID) {
        case kFreeSpinPopUp: Close(kFreeSpinPopUp); return Resume(MachineState::BetweenFreeSpins);
        case kOutOfCoinsPopUp: return AnswerOutOfCoins(result);
        case kSwashbucklingPopUp: return StartBonusGame();
        case kLevelUnlockedPopUp: return AnswerLevelUp(result);
        case kSwashbucklingResultPopUp: return AnswerBonusResult();
        case kWinAnimationPopUp: return CreditRoundWin();
        case kAchievementUnlockedPopUp: return AnswerAchievement();
        case kFBLoginPopUp: return AnswerSocialLogin(result);
        case kBigWinPopUp: return AnswerBigWin(result);
        case kBetAmountEditPopUp: return AnswerBetEditor(result);
        case kBetLinesEditPopUp: return AnswerLinesEditor(result);
    }
}

void BRMGenericSlotMachine::Close(int popUpID) {
    // The ID only finds the awaited entry. The queue is not told which popup to remove, so Close
    // belongs in the answer to the popup being closed.
    awaited_.Answered(popUpID);
    PopUps().removePopUp();
}

void BRMGenericSlotMachine::Resume(MachineState state) {
    // Running reels decide the next state themselves; their result would be dropped otherwise.
    if (state_ == MachineState::Spinning) return;
    // Idle would break off a round of free spins, so within one it becomes BetweenFreeSpins.
    // AnswerLevelUp can therefore ask for Idle without checking the mode.
    state_ = freeSpinMode_ && state == MachineState::Idle ? MachineState::BetweenFreeSpins : state;
}

void BRMGenericSlotMachine::AnswerOutOfCoins(int result) {
    if (result == kBuyCoins) GameUtil::LogGUIEvents("cart_button");
    if (result == kInviteFriends) GameUtil::LogGUIEvents("invite_button");
    // Autospin ends whichever button was pressed, or the machine would try to spin again by
    // itself.
    autospin_ = false;
    Close(kOutOfCoinsPopUp);
}

void BRMGenericSlotMachine::StartBonusGame() {
    Close(kSwashbucklingPopUp);
    Resume(MachineState::ShowingWins);
    const int64_t bet =
        PlaysBonusOnTotalBet() ? betData().GetTotalBet() : betData().GetBetAmountPerLine();
    // If no game can be loaded, the flag does not stay set: FollowPopUpQueue clears it, together
    // with bonusRoundActive, as soon as the machine may play on.
    GameUtil::isMiniGameActive = true;
    if (auto game = GameUtil::LoadMiniGame(getSlotMachienName(), bet)) tolvane::PushScreen(game);
}

void BRMGenericSlotMachine::AnswerBonusResult() {
    if (state_ == MachineState::Idle && Player().IsAchievementObtained()) ShowObtainedAchievement();
    Resume(MachineState::ShowingWins);
}

void BRMGenericSlotMachine::AnswerLevelUp(int result) {
    Close(kLevelUnlockedPopUp);
    if (result == LevelUnlockedPopUp::kShare) {
        if (GameUtil::GetInstance()->IsFBLogin()) autospin_ = false;
        ShareStory(LevelUnlockedPopUp::kStory);
    }
    GameUtil::coinsChanged = true;
    Resume(MachineState::Idle);
}

// The popup removes itself.
void BRMGenericSlotMachine::CreditRoundWin() {
    awaited_.Answered(kWinAnimationPopUp);
    purse_.CreditRound();
    ReloadBalance();
    // The round's count is already 0 by now, so the next FinishFreeSpins goes to the base class
    // instead of announcing the total again.
    Resume(MachineState::BetweenFreeSpins);
}

void BRMGenericSlotMachine::AnswerAchievement() {
    GameUtil::LogGUIEvents("achieve_collectbutton");
    // The reward is paid through the popup in front, so this has to come before Close removes it.
    AchievementUnlockedPopUp::PayRewardInFront();
    Close(kAchievementUnlockedPopUp);
    Resume(MachineState::ShowingWins);
}

void BRMGenericSlotMachine::AnswerSocialLogin(int result) {
    Close(kFBLoginPopUp);
    Resume(MachineState::ShowingWins);
    if (result != FBLoginPopUp::kConnect) return;

    Leave();  // While the profile is still the one that has won.
    LogInWithSocialNetwork();
}

void BRMGenericSlotMachine::AnswerBigWin(int result) {
    Close(kBigWinPopUp);
    Resume(freeSpinMode_ ? MachineState::BetweenFreeSpins : MachineState::ShowingWins);
    // The held win becomes the stake, and the return skips CollectBigWin, so the same coins are
    // not collected as well.
    if (result == BigWinPopUp::kDouble && !freeSpinMode_) {
        return OpenDoubleOrNothing(purse_.TakeStake());
    }

    if (result == BigWinPopUp::kShare) {
        autospin_ = false;
        ShareStory(kBigWinStory);
    }
    // In free spins it is credited with the rest of the round.
    if (!freeSpinMode_) purse_.CollectBigWin();
    // The first flag has the next Update reload the balance. The second lets RaiseNews start a
    // bonus round that has waited behind this popup.
    GameUtil::coinsChanged = GameUtil::bigWinClosed = true;
    GameUtil::bigWinPending = false;
}

void BRMGenericSlotMachine::OpenDoubleOrNothing(int64_t stake) {
    tolvane::PushScreen(MakeRef<DoubleOrNothingScreen>(stake));
}

void BRMGenericSlotMachine::AnswerBetEditor(int result) {
    // The bet is checked again because the editor stays open between presses, and the machine may
    // have moved on since it was opened. Each press changes the bet by one step; results other
    // than up and down only refresh the text.
    if (!MayChangeBet()) return;
    if (result == BetEditPopUp::kUp) IncrementBetAmount();
    if (result == BetEditPopUp::kDown) DecrementBetAmount();
    betAmountPopUp_->SetText(betData().GetBetAmountPerLine());
}

void BRMGenericSlotMachine::AnswerLinesEditor(int result) {
    if (!MayChangeBet()) return;
    if (result == BetEditPopUp::kUp) IncrementBetLines();
    if (result == BetEditPopUp::kDown) DecrementBetLines();
    betLinesPopUp_->SetText(betData().GetBetLines());
}

void BRMGenericSlotMachine::IncrementBetAmount() {
    GameBetData().IncrementBetAmountPerLine();
    // The total on the skin does not follow the bet data by itself, so it has to be set after each
    // change.
    UpdateBetValues();
}

void BRMGenericSlotMachine::DecrementBetAmount() {
    GameBetData().DecrementBetAmountPerLine();
    UpdateBetValues();
}

void BRMGenericSlotMachine::IncrementBetLines() {
    betData().IncrementBetLines();
    UpdateBetValues();
    // Unlike a change of the amount, this one alters which lines are played, so they are shown as
    // well.
    ShowSelectedLines();
}

void BRMGenericSlotMachine::DecrementBetLines() {
    betData().DecrementBetLines();
    UpdateBetValues();
    ShowSelectedLines();
}

}  // namespace veltrano
