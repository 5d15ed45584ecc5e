#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/screen/EngineUtils.h"
#include "framework/services/Observations.h"
#include "slotengine/evaluation/ReelStrip.h"
#include "slotengine/evaluation/SlotStateEvaluator.h"
#include "slotengine/machines/MachineState.h"
#include "slotengine/machines/TestStatistics.h"
#include "slotengine/skins/SlotMachineSkinLoader.h"

namespace veltrano {

// The controller of one slot machine. It takes the bet, draws and evaluates the spin, waits for
// the reels, pays, and goes on by itself through free spins and autospin. What a game adds to
// that (popups, sounds, the player's profile) goes into the hooks.
class GenericSlotMachine : public SlotMachineSkinLoader {
public:
    explicit GenericSlotMachine(const std::string& machineId);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    // True when the machine keeps the back key, false when it may be left.
    virtual bool HandleBackButtonTouch() { return false; }

    // Spins when idle and hurries the reels otherwise. Held down, the button starts autospin.
    void SpinButtonAction() override;
    void BetUpButtonAction() override { StepBetPerLine(); }
    void BetDownButtonAction() override { StepBetPerLine(); }
    void BetButtonAction() override { StepBetPerLine(); }
    void LineButtonAction() override;
    void BetMaxButtonAction() override { MaxLineButtonAction(); }
    void MaxLineButtonAction() override;

    MachineState state() const { return state_; }
    // Of the spin under way, or of the last one.
    const ResultObject& result() const { return result_; }
    bool IsAutospinning() const { return autospin_; }
    bool IsInFreeSpinMode() const { return freeSpinMode_; }
    int freeSpinsPending() const { return freeSpinsPending_; }
    int64_t displayedCoins() const { return displayedCoins_; }
    int64_t coinBalance() const { return coinBalance_; }
    void SetCoinBalance(int64_t coins) { coinBalance_ = displayedCoins_ = coins; }

    // From now on every update plays one spin, with no reels and no coins, for the statistics.
    void StartTestMode() { testMode_.emplace(); }

protected:
    using SlotMachineSkinLoader::Spin;

    // The steps of a spin, in their order.
    virtual void Spin();
    virtual void HandleOutOfCoinsFlow() {}
    virtual void UpdateUserCoinBalance() {}
    virtual void PreSpinGeneration() {}
    virtual void PostSpinGeneration() {}
    virtual void PreEvaluation() {}
    virtual void PostEvaluation() {}
    virtual void NormalSpinStartAction() {}
    virtual void FreeSpinStartAction() {}
    virtual void ReelStopAction(int /*reel*/) {}
    virtual void SpinCompleted();
    virtual void DoBonusAction() {}
    virtual void AddWinEventPopup(int /*type*/) {}
    virtual void AddFreeSpinPopup() {}
    virtual void OnWinLineChange() {}
    virtual void OnSpinCompletion() {}
    virtual void OnFreeSpinCompletion() {}
    virtual void HandleSpinButtonTextureChanges() {}
    // Called once no free spin is left to play.
    virtual void FinishFreeSpins();

    virtual std::string GetLineSplitText() const;
    // Whether autospin, or a round of free spins, may go on.
    virtual bool MayPlayOn() const { return IsUndisturbed(); }
    virtual void TestModeUpdate();

    static bool IsOnlyScreen();
    // Neither a screen nor a popup lies over the machine.
    static bool IsUndisturbed();
    bool MayChangeBet() const { return touchEnabled_ && !freeSpinMode_; }
    bool IsPaidSpinNext() const { return !freeSpinMode_ && freeSpinsPending_ == 0; }
    void setTouchState(bool enabled) { touchEnabled_ = enabled; }
    void SetCustomEvaluator(std::unique_ptr<SlotStateEvaluator> evaluator);
    void SetCustomReelStripTweener(engine::Ref<ReelStripSimulator> reels);

    // Brings the loaded machine to rest, ready for its first spin.
    void ResetPlay();
    void ReplaceReel(int reel, const ReelStrip& strip);
    void BetAllLines();
    void ShowSelectedLines();
    void ShowWin();
    void AwardFreeSpins(int spins);
    void UpdateCoinCounterRate();

    Grid spinGrid_;
    std::unique_ptr<SlotStateEvaluator> evaluator_;
    ResultObject result_;
    MachineState state_ = MachineState::Idle;
    int stateFrames_ = 0;  // What is left of showing the wins, or of the pause between free spins.
    int64_t coinBalance_ = 0;
    bool autospin_ = false;
    bool freeSpinMode_ = false;
    int freeSpinsPending_ = 0;
    int freeSpinsAwarded_ = 0;
    int64_t freeSpinRoundWin_ = 0;
    tolvane::Observations observations_;

private:
    bool TakeBet();
    void DrawAndEvaluate();
    void onReelStop(int reel) { ReelStopAction(reel); }
    void DisplayWinningLines();
    void FreeSpinDisplayWinningLines() { DisplayWinningLines(); }
    void ShowLoss();
    void Enter(MachineState state, int frames);
    void UpdateCurrentState();
    void FinishShowingWins();
    void PlayNextFreeSpin();
    void FollowWinLine();
    void UpdateCoinsDisplayed();
    void StepBetPerLine();
    bool IsSpinButtonPressed() const;
    void HandleSpinButtonLongPress();
    void SaveSpinData() const;
    static void WriteDataToHistoryFile(const std::string& text);

    bool touchEnabled_ = false;
    tolvane::DesignPoint touchPoint_;
    int spinButtonHeldFrames_ = 0;
    bool autospinArmed_ = false;
    int lineDisplayFrames_ = 0;
    int currentLine_ = kNoLine;
    int64_t displayedCoins_ = 0;
    int64_t coinCounterStep_ = 0;
    std::optional<TestStatistics> testMode_;
};

}  // namespace veltrano
