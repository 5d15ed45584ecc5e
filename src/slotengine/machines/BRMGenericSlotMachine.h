#pragma once

#include "framework/display/ArtAhead.h"
#include "framework/screen/PopUpDelegator.h"
#include "slotengine/machines/AwaitedPopUps.h"
#include "slotengine/machines/GenericSlotMachine.h"
#include "slotengine/machines/MachineData.h"
#include "slotengine/machines/MachinePurse.h"
#include "slotengine/machines/MachineSounds.h"

namespace slots {
class BetAmountEditPopUp;
class BetLinesEditPopUp;
}  // namespace slots

namespace veltrano {

class BRMSlotMachineDataManager;

// The machine that the game shows: the controller with the player's profile, the popups, the
// bonus round and the sounds added.
//
// Three rules keep it from sticking or losing a coin. What it has paid but not credited lies in
// its purse, which is emptied however the machine is left. It starts no spin by itself while it
// owes the player a popup, and raises such a popup until it is answered. And which buttons are
// enabled follows from its state in every frame, rather than from the way it got there.
class BRMGenericSlotMachine : public tolvane::PopUpDelegator, public GenericSlotMachine {
public:
    explicit BRMGenericSlotMachine(const std::string& machineId);
    ~BRMGenericSlotMachine() override;

    void LoadContent() override;
    void LoadMachineElements() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;
    // Ends play for good: credits all that the player has won, also what its popups were still
    // to pay, and takes back the machine's popups and flags. Unloading does this too.
    void Leave();
    // False before loading, after leaving, and when the machine could not be loaded.
    bool IsInPlay() const { return inPlay_; }
    // Paid and free, since it was loaded.
    int spinCount() const { return spinCount_; }

    void SpinButtonAction() override;
    void BetButtonAction() override;
    void LineButtonAction() override;
    void BetMaxButtonAction() override;
    void PayTableButtonAction() override;
    bool HandleBackButtonTouch() override;
    void PopUpCallback(int popUpID, int result) override;

    void UpdateBetValues() override;
    void UpdateWinAmount() override;
    void UpdateWinLabelText(const std::string& text) { SetLabelText(SkinLabel::Win, text); }

    // Both happen later, while the machine plays. No offer of the game uses them at present.
    void ResumeDoubleOrNothing() { doubleOrNothingPending_ = true; }
    void GrantCoinsOnce(int64_t coins) { grantCoins_ = coins; }

protected:
    void Spin() override;
    void HandleOutOfCoinsFlow() override;
    void UpdateUserCoinBalance() override { purse_.SetBalance(coinBalance_); }
    void PreSpinGeneration() override;
    void ReelStopAction(int reel) override;
    void SpinCompleted() override;
    void DoBonusAction() override;
    void FinishFreeSpins() override;
    bool MayPlayOn() const override { return IsUndisturbed() && !OwesPopUp(); }
    std::string GetLineSplitText() const override;
    void TestModeUpdate() override;

    // The next big-win popup waits so many frames, for an animation to be seen first.
    void DelayBigWin(int frames) { bigWinDelay_ = frames; }
    virtual bool IsSpinButtonBlocked() const { return OwesPopUp(); }

    // A round of free spins then has no set length, and ends on a notification.
    bool hasStickyWilds_ = false;

private:
    bool LoadBetData();
    BRMSlotMachineDataManager& GameBetData() const;
    void UseStrips(const ReelStrips& strips);
    void ReloadBalance();
    void RefreshControls();
    void UpdateOffers();
    void CheckForPendingDoNPurchase() {}
    void LogSpinEvents() {}

    void PayWin();
    void StartFreeSpins();
    void EndFreeSpins();
    void EndStickyWildFreeSpins();

    // Raising popups and acting on their answers is in BRMGenericSlotMachinePopUps.cpp.
    bool OwesPopUp() const;
    void UpdatePopUps();
    void RaiseNews();
    void FollowPopUpQueue();
    void Await(int popUpID, AwaitedPopUps::Factory make);
    void AnnounceFreeSpins();
    void AnnounceRoundWin();
    void LaunchBigWinEvent();
    void CallAchievementPopUp(const std::string& id);
    void ShowObtainedAchievement();
    void DismissPopUps();

    void Close(int popUpID);
    void Resume(MachineState state);
    void AnswerOutOfCoins(int result);
    void AnswerLevelUp(int result);
    void AnswerBonusResult();
    void AnswerAchievement();
    void AnswerSocialLogin(int result);
    void AnswerBigWin(int result);
    static void OpenDoubleOrNothing(int64_t stake);
    void StartBonusGame();
    void CreditRoundWin();
    void AnswerBetEditor(int result);
    void AnswerLinesEditor(int result);
    void IncrementBetAmount();
    void DecrementBetAmount();
    void IncrementBetLines();
    void DecrementBetLines();

    // The art of the celebrations and rounds that a spin can win, and of the pay table, while the
    // machine is in play.
    tolvane::ArtAhead winArt_;
    MachinePurse purse_;
    AwaitedPopUps awaited_;
    MachineSounds sounds_;
    MachineData machineData_;
    engine::Ref<slots::BetAmountEditPopUp> betAmountPopUp_;
    engine::Ref<slots::BetLinesEditPopUp> betLinesPopUp_;
    ReelStrips normalStrips_;

    bool inPlay_ = false;
    int spinCount_ = 0;
    int roundFreeSpins_ = 0;  // Those awarded in a round whose total has not been announced yet.
    bool bigWinToShow_ = false;
    int bigWinDelay_ = 0;
    bool bonusAfterBigWin_ = false;
    bool keepingScreenOn_ = false;

    bool doubleOrNothingPending_ = false;
    int grantFrames_ = 0;
    int64_t grantCoins_ = 0;
};

}  // namespace veltrano
