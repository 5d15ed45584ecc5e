/*
 * Plays a spin in two halves. Spin settles the bet and the result before the reels move, and
 * SpinCompleted pays when the notification of their stop arrives. From there Update drives the
 * machine frame by frame: state_ says what is being waited for and stateFrames_ for how long,
 * until the next free spin starts or the machine is idle again. Test mode shares only the drawing
 * and evaluating step and counts its results instead of paying them.
 */
#include "slotengine/machines/GenericSlotMachine.h"

#include <cinttypes>
#include <utility>

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/core/Text.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/TVEDate.h"
#include "framework/services/TVENotificationCenter.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/evaluation/SpinGenerator.h"
#include "slotengine/machines/GameRules.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;

constexpr char kHistoryFile[] = "GAME_LOG";

constexpr int kFramesAfterLoss = 10;
constexpr int kSelectedLinesFrames = 120;
constexpr int kLongPressFrames = 122;
constexpr int kCoinCountingFrames = 180;

}  // namespace

GenericSlotMachine::GenericSlotMachine(const std::string& machineId)
    : SlotMachineSkinLoader(machineId) {
    // These are engine-wide values rather than members, so constructing a machine changes them for
    // any other that exists.
    symWild = 9;
    symFreeSpin = symBonus = symJackpot = kNoSymbol;
}

void GenericSlotMachine::LoadContent() {
    SlotMachineSkinLoader::LoadContent();
    SetCustomEvaluator(std::make_unique<SlotStateEvaluator>());
    ResetPlay();
    WriteDataToHistoryFile("Starting Session : " + getSlotMachienName());
    RevealScreen();
}

void GenericSlotMachine::ResetPlay() {
    state_ = MachineState::Idle;
    result_ = {};
    autospin_ = freeSpinMode_ = false;
    freeSpinsPending_ = freeSpinsAwarded_ = lineDisplayFrames_ = 0;
    freeSpinRoundWin_ = 0;
    currentLine_ = kNoLine;
    testMode_.reset();
    setTouchState(true);
    UpdateWinAmount();
    reels().setCallbackFunctionAndObj([this](int reel) { onReelStop(reel); });
    tolvane::Post(notification::kResetShader);
}

void GenericSlotMachine::UnloadContent() {
    // A pending spin observer holds this object. Dropping it first keeps a late notification from
    // completing a spin on an unloaded machine.
    observations_.Clear();
    SlotMachineSkinLoader::UnloadContent();
}

void GenericSlotMachine::SetCustomEvaluator(std::unique_ptr<SlotStateEvaluator> evaluator) {
    evaluator_ = std::move(evaluator);
}

void GenericSlotMachine::SetCustomReelStripTweener(engine::Ref<ReelStripSimulator> reels) {
    SetReels(std::move(reels));
}

void GenericSlotMachine::Spin() {
    // The order of the tests matters: a bet is taken only once the machine is known to be
    // playable. The last free spin has already brought the pending count to zero, but
    // freeSpinMode_ still keeps it free.
    if (!IsPlayable() || (IsPaidSpinNext() && !TakeBet())) return;

    setTouchState(false);
    state_ = MachineState::Spinning;
    // The observer is in place before the reels start, so their stop cannot be missed. It removes
    // itself at once, which gives one completion for each spin.
    observations_.Add(notification::kSpinCompleted, [this] {
        observations_.Remove(notification::kSpinCompleted);
        SpinCompleted();
    });
    DrawAndEvaluate();
    if (freeSpinMode_) {
        FreeSpinStartAction();
    } else {
        NormalSpinStartAction();
    }
    reels().StartSpin(spinGrid_, result_);
    // Forgetting the line makes FollowWinLine report the first winning line again, even if it is
    // the same as in the last spin.
    currentLine_ = kNoLine;
}

bool GenericSlotMachine::TakeBet() {
    if (coinBalance_ < betData().GetTotalBet()) {
        HandleOutOfCoinsFlow();
        // Autospin has to end here, or Update would try the same unaffordable bet again in each
        // idle frame. A balance equal to the bet is still enough.
        autospin_ = false;
        return false;
    }
    coinBalance_ -= betData().GetTotalBet();
    UpdateUserCoinBalance();
    UpdateCoinCounterRate();
    return true;
}

// The log is written straight after the draw, so it holds the symbols before any hook changes
// them. PreEvaluation may alter the grid for the evaluator, and PostEvaluation must undo that,
// because Spin hands the same grid to the reels to stop on.
void GenericSlotMachine::DrawAndEvaluate() {
    PreSpinGeneration();
    SpinGenerator::GenerateSpin(betData().getReelValues(), _spinModes::Normal, spinGrid_);
    if (!testMode_) SaveSpinData();
    PostSpinGeneration();
    PreEvaluation();
    result_ = evaluator_->EvaluateState(spinGrid_, betData().GetBetLines(),
                                        betData().GetBetAmountPerLine());
    PostEvaluation();
}

void GenericSlotMachine::SpinCompleted() {
    // The win is shown before free spins are awarded, so the paid spin that triggers them still
    // counts as a normal win. If it pays 200, the round's own total starts at 0 all the same.
    ShowWin();
    coinBalance_ += result_.totalWin;
    if (StartsBonusRound(result_)) DoBonusAction();
    UpdateCoinCounterRate();
    if (result_.freeSpinTriggered) AwardFreeSpins(result_.freeSpinsWon);
    // While free spins are pending, touch stays off and the bet cannot change during the round.
    if (freeSpinsPending_ == 0) setTouchState(true);
}

void GenericSlotMachine::ShowWin() {
    if (!freeSpinMode_) StopBackgroundMusic();
    if (result_.totalWin <= 0) return ShowLoss();

    if (freeSpinMode_) {
        freeSpinRoundWin_ += result_.totalWin;
        FreeSpinDisplayWinningLines();
    } else {
        DisplayWinningLines();
    }
    // In free spins the display shows the running total: wins of 50 and then 30 read 80. A losing
    // free spin leaves that total standing, while a losing paid spin sets it to 0.
    betData().SetWinningAmount(freeSpinMode_ ? freeSpinRoundWin_ : result_.totalWin);
    UpdateWinAmount();
}

void GenericSlotMachine::ShowLoss() {
    if (freeSpinMode_) {
        Enter(MachineState::BetweenFreeSpins, kFramesAfterLoss);
        OnFreeSpinCompletion();
        return;
    }
    // Even a paid loss passes through ShowingWins, because that state leads on to free spins when
    // the spin has triggered some.
    Enter(MachineState::ShowingWins, kFramesAfterLoss);
    HandleSpinButtonTextureChanges();
    betData().SetWinningAmount(0);
    UpdateWinAmount();
}

void GenericSlotMachine::DisplayWinningLines() {
    Enter(MachineState::ShowingWins, winAnimDuration);
}

void GenericSlotMachine::Enter(MachineState state, int frames) {
    state_ = state;
    stateFrames_ = frames;
}

void GenericSlotMachine::AwardFreeSpins(int spins) {
    freeSpinsPending_ += spins;
    freeSpinsAwarded_ += spins;
    freeSpinMode_ = true;
}

// Autospin is left as it was, so a player who had it running before the round goes on with paid
// spins once the state is idle.
void GenericSlotMachine::FinishFreeSpins() {
    freeSpinMode_ = false;
    freeSpinsAwarded_ = 0;
    freeSpinRoundWin_ = 0;
    StopBackgroundMusic();
    state_ = MachineState::Idle;
    setTouchState(true);
}

// The reels show one copy of the strip and SpinGenerator draws from the other. Both must change
// together, or the result would not match the reel on screen.
void GenericSlotMachine::ReplaceReel(int reel, const ReelStrip& strip) {
    reels().ReplaceReel(reel, strip);
    betData().ReplaceReelValues(reel, strip);
}

void GenericSlotMachine::Update(int64_t milliseconds) {
    HandleSpinButtonLongPress();
    SlotMachineSkinLoader::Update(milliseconds);
    UpdateCoinsDisplayed();
    if (autospin_ && state_ == MachineState::Idle && MayPlayOn()) return SpinButtonAction();

    if (testMode_ && !testMode_->IsComplete()) TestModeUpdate();
    if (reels().IsInLinesPhase() && IsOnlyScreen()) UpdateCurrentState();
    FollowWinLine();
}

void GenericSlotMachine::UpdateCurrentState() {
    // A count of 10 lets the state end on the tenth call. At zero the test passes every time, so a
    // state that cannot end yet is tried again each frame.
    if (stateFrames_ > 0 && --stateFrames_ > 0) return;

    if (state_ == MachineState::ShowingWins) {
        FinishShowingWins();
    } else if (state_ == MachineState::BetweenFreeSpins && MayPlayOn()) {
        PlayNextFreeSpin();
    }
}

void GenericSlotMachine::FinishShowingWins() {
    if (freeSpinMode_) {
        state_ = MachineState::BetweenFreeSpins;
        // The hook also runs after the paid spin that triggered the round. Losing free spins call
        // it from ShowLoss instead, as they skip this state.
        OnFreeSpinCompletion();
    } else if (!autospin_ || reels().IsCycleComplete()) {
        // Under autospin the machine stays in ShowingWins until the reels have gone through all
        // winning lines once. The hook runs before the state turns idle, as idle lets the next
        // update start a spin.
        OnSpinCompletion();
        state_ = MachineState::Idle;
        HandleSpinButtonTextureChanges();
    }
}

void GenericSlotMachine::PlayNextFreeSpin() {
    if (freeSpinsPending_ == 0) return FinishFreeSpins();
    --freeSpinsPending_;
    Spin();
}

void GenericSlotMachine::FollowWinLine() {
    if (state_ == MachineState::Spinning || state_ == MachineState::WaitingOnPopUp) return;
    if (currentLine_ == reels().GetCurrentLine()) return;
    currentLine_ = reels().GetCurrentLine();
    OnWinLineChange();
}

void GenericSlotMachine::TestModeUpdate() {
    // The mode follows from the count: a paid spin that wins 10 free spins makes the next ten
    // updates free, and any won during those are added on.
    freeSpinMode_ = freeSpinsPending_ > 0;
    DrawAndEvaluate();
    if (freeSpinMode_) {
        --freeSpinsPending_;
        testMode_->CountFreeSpin(result_, betData());
    } else {
        testMode_->CountPaidSpin(result_, betData());
    }
    freeSpinsPending_ += result_.freeSpinsWon;
}

bool GenericSlotMachine::IsOnlyScreen() {
    return tolvane::EngineUtils::GetInstance()->screenManager->Screens().size() <= 1;
}

bool GenericSlotMachine::IsUndisturbed() {
    return IsOnlyScreen() && tolvane::PopUpManager::GetInstance()->count() == 0;
}

void GenericSlotMachine::UpdateCoinCounterRate() {
    const int64_t difference = coinBalance_ - displayedCoins_;
    // A difference of 900 coins counts 5 a frame for 180 frames. Anything under 180 divides to
    // zero and moves by 1 or -1 instead, so 100 coins take 100 frames.
    coinCounterStep_ = difference / kCoinCountingFrames;
    if (coinCounterStep_ == 0) coinCounterStep_ = (difference > 0) - (difference < 0);
}

void GenericSlotMachine::UpdateCoinsDisplayed() {
    displayedCoins_ += coinCounterStep_;
    // The count ends only on passing the balance. If it lands exactly, the next call steps beyond,
    // is set back in the same call, and stops.
    if ((coinCounterStep_ > 0 && displayedCoins_ > coinBalance_) ||
        (coinCounterStep_ < 0 && displayedCoins_ < coinBalance_)) {
        displayedCoins_ = coinBalance_;
        coinCounterStep_ = 0;
    }
}

void GenericSlotMachine::Draw() {
    SlotMachineSkinLoader::Draw();
    const bool spinning = state_ == MachineState::Spinning;
    // While a free spin runs, the label is free to say how many are left.
    if (!spinning || !freeSpinMode_) SetLineWinText(GetLineSplitText());
    reels().DrawLines();

    if (spinning) lineDisplayFrames_ = 0;
    if (lineDisplayFrames_ == 0) return;
    --lineDisplayFrames_;
    reels().DrawSelectedLines(betData().GetBetLines());
}

std::string GenericSlotMachine::GetLineSplitText() const {
    const WinningLine* line = reels().GetShownLine();
    // No line on show gives 0 and so an empty label. A line multiplier of 2 and a symbol
    // multiplier of 3 read as 6.
    const int multiplier = line ? line->lineMultiplier * line->symbolMultiplier : 0;
    if (multiplier < 1) return {};
    if (multiplier == 1) {
        return engine::Format("Line %d, pays %" PRId64, line->payline + 1, line->coins);
    }
    return engine::Format("Line %d with a multiplier of %d, pays %" PRId64, line->payline + 1,
                          multiplier, line->coins);
}

void GenericSlotMachine::HandleTouchAtX(int x, int y) {
    touchPoint_ = {x, y};
    SlotMachineSkinLoader::HandleTouchAtX(x, y);
    // The base class handles the touch first, so the button's state is current when it is tested.
    // Any press on it ends autospin.
    if (IsSpinButtonPressed()) autospin_ = false;
}

void GenericSlotMachine::HandleTouchMoveAtX(int x, int y) {
    touchPoint_ = {x, y};
    SlotMachineSkinLoader::HandleTouchMoveAtX(x, y);
}

void GenericSlotMachine::HandleTouchEndAtX(int x, int y) {
    touchPoint_ = {x, y};
    SlotMachineSkinLoader::HandleTouchEndAtX(x, y);
}

bool GenericSlotMachine::IsSpinButtonPressed() const {
    return getSpinButton() && getSpinButton()->getCurrentState() == ButtonStates::Pressed;
}

void GenericSlotMachine::HandleSpinButtonLongPress() {
    spinButtonHeldFrames_ = IsSpinButtonPressed() ? spinButtonHeldFrames_ + 1 : 0;
    if (spinButtonHeldFrames_ < kLongPressFrames) return;
    // The touch is ended here on the player's behalf, at the last known point. The armed flag must
    // be set before that, so that a spin action caused by the release finds it.
    autospinArmed_ = true;
    getSpinButton()->HandleTouchEndAtX(touchPoint_.x, touchPoint_.y);
}

void GenericSlotMachine::SpinButtonAction() {
    if (state_ != MachineState::Idle || testMode_) return reels().QuickStopRequested();
    // Reading the flag also clears it, so one long press starts autospin once. It is set before
    // Spin, which lets a failed bet switch it off again.
    if (std::exchange(autospinArmed_, false)) autospin_ = true;
    Spin();
}

void GenericSlotMachine::StepBetPerLine() {
    if (!MayChangeBet()) return;
    betData().SetBetAmountPerLine();
    UpdateBetValues();
}

void GenericSlotMachine::LineButtonAction() {
    if (!MayChangeBet()) return;
    betData().SetBetLines();
    UpdateBetValues();
    ShowSelectedLines();
}

void GenericSlotMachine::MaxLineButtonAction() {
    // The guard covers the spin as well as the bet: during free spins or with touch off, the
    // button does neither.
    if (!MayChangeBet()) return;
    BetAllLines();
    SpinButtonAction();
}

void GenericSlotMachine::BetAllLines() {
    betData().SetMaxBetForCurrentBetAmount();
    UpdateBetValues();
}

void GenericSlotMachine::ShowSelectedLines() { lineDisplayFrames_ = kSelectedLinesFrames; }

void GenericSlotMachine::SaveSpinData() const {
    std::string text;
    for (int row = 0; row < numRows; ++row) {
        text += '\n';
        for (int reel = 0; reel < numCols; ++reel) {
            text += engine::Format("%d, ", spinGrid_.At(row, reel));
        }
    }
    WriteDataToHistoryFile(text);
}

void GenericSlotMachine::WriteDataToHistoryFile(const std::string& text) {
    const std::string time = tolvane::TVEDate::date()->stringWithFormat("%T");
    tolvane::TVEFileSaverAdapter::AppendContentToFileInDocuments(kHistoryFile,
                                                                 "\n" + time + ":" + text);
}

}  // namespace veltrano
