/*
 * Runs the game's machine from loading to leaving, and adds the profile, the sounds and the
 * controls to the spin of the base class. Spin starts the reels, and SpinCompleted pays the
 * result, then opens free spins or a bonus round. In each frame Update handles offers, balance,
 * popups and buttons, in that order. News from popups and other screens arrives in static flags of
 * GameUtil, such as coinsChanged and bigWinPending. Nothing plays until LoadContent has set
 * inPlay_, and Leave settles what is owed when it clears it.
 */
#include "slotengine/machines/BRMGenericSlotMachine.h"

#include <cinttypes>
#include <utility>

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/core/Text.h"
#include "engine/system/Log.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/betting/BetAmountEditPopUp.h"
#include "popups/betting/BetLinesEditPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/machine/OutOfCoinsScreen.h"
#include "screens/paytable/PayTableScreen.h"
#include "slotengine/betting/BRMSlotMachineDataManager.h"
#include "slotengine/evaluation/BRMSlotStateEvaluator.h"
#include "slotengine/machines/GameRules.h"
#include "slotengine/machines/PlayRecords.h"
#include "slotengine/presentation/AnticipateAnimHandler.h"
#include "slotengine/presentation/SymbolWinAnimHandler.h"
#include "slotengine/reels/BRMReelStripSimulator.h"

namespace veltrano {
namespace {

using engine::MakeRef;
using slots::GameUtil;
using slots::HUD;
using slots::Player;

constexpr int kWinDisplayFrames = 2;
constexpr int kFramesUntilGrant = 1000;
// More than a round with sticky wilds can be expected to last.
constexpr int kStickyWildSpins = 100;

}  // namespace

BRMGenericSlotMachine::BRMGenericSlotMachine(const std::string& machineId)
    : GenericSlotMachine(machineId) {
    SlotEngineConstants::winAnimDuration = kWinDisplayFrames;
    UseGameLayout();
    SetCustomReelStripTweener(MakeRef<BRMReelStripSimulator>(getSkinFolder()));
}

BRMGenericSlotMachine::~BRMGenericSlotMachine() = default;

void BRMGenericSlotMachine::LoadContent() {
    UseGameLayout();
    LoadSkinTextures();
    LoadMachineElements();
    // When loading stops here, inPlay_ is still false, so Update, Spin and Leave return at once
    // and touch nothing that is set up below.
    if (!IsPlayable() || !LoadBetData()) return;

    UsePaysOf(*reels().getParsedData());
    SetCustomEvaluator(std::make_unique<BRMSlotStateEvaluator>());
    ResetPlay();
    SetCoinBalance(purse_.Balance());
    betAmountPopUp_ = MakeRef<slots::BetAmountEditPopUp>(getSkinFolder(), getSlotMachienName());
    betLinesPopUp_ = MakeRef<slots::BetLinesEditPopUp>(getSkinFolder(), getSlotMachienName());
    machineData_.LoadData(GameUtil::GetInstance()->GetMachineID());
    GameUtil::LogGUIEvents(machineData_.GetGUIEvent());

    GameUtil::GetInstance()->SetAssetFolderPath(getSkinFolder());
    tolvane::PopUpManager::GetInstance()->setDelegator(this);
    // This has to come before RefreshControls, which keeps touch off while the machine is not in
    // play.
    inPlay_ = true;
    winArt_ = tolvane::ArtAhead(
        {"common", "BigWinAnim", "bonusAnim", "characters", "doubleOrNothing", "MGIntroScene"});
    winArt_.AddBackdrop("MGIntroSceneBg");
    winArt_.Add(slots::PayTableScreen::kSheet);
    RefreshControls();
    sounds_.PlayAmbience();
    CheckForPendingDoNPurchase();
}

void BRMGenericSlotMachine::LoadMachineElements() {
    BuildElements(kGameSkinStyle);
    reels().LoadContent();
    addDisplayChild(MakeRef<SymbolWinAnimHandler>());
    addDisplayChild(MakeRef<AnticipateAnimHandler>(getSlotMachienName() + "/AnticipateAnim",
                                                   getSkinFolder() + getSlotMachienName()));
}

bool BRMGenericSlotMachine::LoadBetData() {
    const SymbolDefinition& definition = *reels().getParsedData();
    // Only a JsonError becomes a refusal to play; other exceptions pass on to the caller.
    try {
        SetBetData(MakeRef<BRMSlotMachineDataManager>(definition.reels));
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The game content offers no bets: %s", error.what());
        return false;
    }
    GameBetData().SetFreeSpinReelValues(definition.freeSpinReels);
    // Kept because UseStrips overwrites the reels for free spins, and EndFreeSpins needs the
    // normal strips to put back.
    normalStrips_ = definition.reels;
    UpdateBetValues();
    return true;
}

BRMSlotMachineDataManager& BRMGenericSlotMachine::GameBetData() const {
    // The cast is not checked at run time. It relies on LoadBetData having set the bet data, so
    // nothing may call this earlier.
    return static_cast<BRMSlotMachineDataManager&>(betData());
}

void BRMGenericSlotMachine::UnloadContent() {
    winArt_.Clear();
    // Leaving comes before the base class unloads, since it still credits coins, dismisses popups
    // and refreshes the controls.
    Leave();
    GenericSlotMachine::UnloadContent();
    betAmountPopUp_ = nullptr;
    betLinesPopUp_ = nullptr;
    sounds_.StopAll();
}

void BRMGenericSlotMachine::Leave() {
    // Only the first call finds the flag set, so a back button press followed by unloading settles
    // the round once.
    if (!std::exchange(inPlay_, false)) return;

    observations_.Clear();
    // While the reels turn, their result is already in result_ but not yet paid. It is held first
    // so that CreditRound covers it too. All this has to happen before the state and freeSpinMode_
    // are reset below, because they decide whether anything is owed.
    const bool spinning = state_ == MachineState::Spinning;
    if (spinning) purse_.Hold(result_.totalWin);
    if (spinning || freeSpinMode_ || purse_.IsHolding()) purse_.CreditRound();
    DismissPopUps();

    state_ = MachineState::Idle;
    autospin_ = freeSpinMode_ = bigWinToShow_ = bonusAfterBigWin_ = false;
    GameUtil::bigWinPending = GameUtil::bigWinClosed = GameUtil::levelUpPending = false;
    GameUtil::bonusRoundActive = GameUtil::isMiniGameActive = false;
    HUD::GetInstance()->FreeSpinActive(false);
    // With inPlay_ and autospin_ now false, this turns touch off and lets the screen go dark again
    // if autospin had kept it on.
    RefreshControls();
}

void BRMGenericSlotMachine::Update(int64_t milliseconds) {
    if (!inPlay_) return;

    GenericSlotMachine::Update(milliseconds);
    UpdateOffers();
    // UpdateOffers runs first so that a grant it pays is in the balance in the same frame. Reading
    // the flag clears it, so several changes cost one reload.
    if (std::exchange(GameUtil::coinsChanged, false)) ReloadBalance();
    UpdatePopUps();
    RefreshControls();
}

void BRMGenericSlotMachine::Draw() {
    if (!GameUtil::isMiniGameActive) GenericSlotMachine::Draw();
}

void BRMGenericSlotMachine::ReloadBalance() {
    coinBalance_ = purse_.Balance();
    UpdateCoinCounterRate();
}

void BRMGenericSlotMachine::RefreshControls() {
    // Autospin counts as spinning between two spins as well, or the home button and touch would
    // come on for a moment after each of them.
    const bool spinning = state_ == MachineState::Spinning || autospin_;
    HUD::GetInstance()->setIsSpinning(spinning);
    HUD::GetInstance()->SetHomeButtonStatus(!spinning);
    setTouchState(inPlay_ && !spinning && !OwesPopUp());

    if (IsSpinButtonBlocked()) {
        SetSpinButtonState(ButtonStates::Disabled);
    } else if (getSpinButton() && getSpinButton()->getCurrentState() == ButtonStates::Disabled) {
        // Only a disabled button is set back, so that any other state it is in is not overwritten
        // in every frame.
        SetSpinButtonState(ButtonStates::Normal);
    }
    // The exchange stores the new value and returns the old one, so the platform is called only
    // when autospin has changed, not in every frame.
    if (std::exchange(keepingScreenOn_, autospin_) != autospin_) {
        tolvane::Misc().KeepScreenOn(autospin_);
    }
}

void BRMGenericSlotMachine::UpdateOffers() {
    // Outside Idle the exchange is not reached, so a request stays pending until the machine comes
    // to rest.
    if (state_ == MachineState::Idle && std::exchange(doubleOrNothingPending_, false)) {
        OpenDoubleOrNothing(tolvane::Misc().GetInteger(stored_key::kDoubleOrNothingStake, 0));
    }
    // The counter runs from 0 to 999 whether or not coins are waiting, and a grant is paid when it
    // wraps. Coins granted at a count of 990 are paid ten frames later, and those granted just
    // after a wrap wait almost the full thousand.
    grantFrames_ = (grantFrames_ + 1) % kFramesUntilGrant;
    if (grantFrames_ == 0 && grantCoins_ > 0) {
        Player().AddCoins(std::exchange(grantCoins_, 0));
        GameUtil::coinsChanged = true;
    }
}

void BRMGenericSlotMachine::Spin() {
    if (!inPlay_) return;

    betData().SetWinningAmount(0);
    // With sticky wilds the number pending is only a generous ceiling, so it is not shown to the
    // player.
    if (freeSpinsPending_ > 0 && !hasStickyWilds_) {
        SetLineWinText(engine::Format("Freespins Left: %d", freeSpinsPending_));
    }
    // The base class can write coinBalance_ back through UpdateUserCoinBalance, so a stale copy
    // would wipe out coins gained elsewhere.
    ReloadBalance();
    GenericSlotMachine::Spin();
    RefreshControls();
    // The state tells whether the inherited Spin has really started the reels. A spin that did not
    // start is not counted and gets no music.
    if (state_ != MachineState::Spinning) return;

    Player().IncrementTotalSpins(1);
    ++spinCount_;
    if (!freeSpinMode_) {
        UpdateWinAmount();
        sounds_.PlaySpinMusic(spinCount_);
    }
    LogSpinEvents();
}

void BRMGenericSlotMachine::HandleOutOfCoinsFlow() {
    RecordOutOfCoinsDuration();
    tolvane::PushScreen(MakeRef<slots::OutOfCoinsScreen>());
}

void BRMGenericSlotMachine::PreSpinGeneration() {
    // Both are about the spin before.
    GameUtil::bigWinPending = false;
    bigWinDelay_ = 0;
    if (freeSpinMode_) DoubleLinePays(*evaluator_);
}

void BRMGenericSlotMachine::ReelStopAction(int reel) {
    sounds_.PlayReelStop(reel, spinGrid_, reels());
}

void BRMGenericSlotMachine::SpinCompleted() {
    sounds_.StopSpinMusic();
    ShowWin();
    // The game does not pause after a losing free spin.
    if (state_ == MachineState::BetweenFreeSpins) stateFrames_ = 0;
    // PayWin sets bigWinToShow_, which decides below whether a bonus round starts now or later, so
    // it has to run first.
    PayWin();

    if (result_.freeSpinTriggered) {
        StartFreeSpins();
    } else {
        CountSpinTowardsOffer();
    }
    if (StartsBonusRound(result_)) {
        // A big win is celebrated first: the bonus round then waits until RaiseNews learns that
        // the popup has closed.
        bonusAfterBigWin_ = bigWinToShow_;
        if (!bonusAfterBigWin_) DoBonusAction();
    }

    CheckSpinAchievements(result_, machineData_);
    // Experience depends on the bet and not on the win, so losing spins and free spins earn it
    // too.
    GrantExperience(betData().GetTotalBet());
    Player().SetSpinResult();
    RefreshControls();
}

void BRMGenericSlotMachine::PayWin() {
    // An evaluation of the grid as drawn may have raised the flag before its wilds spread.
    if (result_.freeSpinTriggered) GameUtil::bigWinPending = false;
    // The machine keeps its own copy because the two end at different times: bigWinToShow_ when
    // the popup is raised, the shared flag not before it is answered.
    bigWinToShow_ = GameUtil::bigWinPending;
    GameUtil::bigWinClosed = false;

    // A big win is held because the player may still stake it, and a free spin's win because the
    // round is credited as a whole. An ordinary win of 40 coins is credited at once.
    if (bigWinToShow_ || freeSpinMode_) {
        purse_.Hold(result_.totalWin);
    } else {
        purse_.Credit(result_.totalWin);
    }
    ReloadBalance();
    Player().IncrementMaxWin(result_.totalWin);
    if (result_.totalWin > 0 && !freeSpinMode_) sounds_.PlayWin();
}

void BRMGenericSlotMachine::StartFreeSpins() {
    engine::Log("machine : %s\n", getSlotMachienName().c_str());
    // The mode is still that of the spin that won, so free spins won within a round do not start
    // the music again.
    if (!freeSpinMode_) sounds_.PlayFreeSpinMusic();
    if (hasStickyWilds_) {
        observations_.Add(notification::kEndStickyWildFreeSpins,
                          [this] { EndStickyWildFreeSpins(); });
    }
    AwardFreeSpins(hasStickyWilds_ ? kStickyWildSpins : result_.freeSpinsWon);
    // This count only has to be above zero for FinishFreeSpins to announce a total, so with sticky
    // wilds one is enough. Otherwise 10 spins won, and 5 more on the way, make 15.
    roundFreeSpins_ += hasStickyWilds_ ? 1 : result_.freeSpinsWon;
    HUD::GetInstance()->FreeSpinActive(true);
    AnnounceFreeSpins();
    UseStrips(GameBetData().GetFreeSpinReelValues());
    Player().IncrementTotalFreeSpins(1);
}

void BRMGenericSlotMachine::FinishFreeSpins() {
    // The first call finds spins whose total has not been announced, and EndFreeSpins sets the
    // count to 0. A call after the popup's answer therefore gets past this line, and the base
    // class finishes the mode.
    if (roundFreeSpins_ > 0) return EndFreeSpins();
    GenericSlotMachine::FinishFreeSpins();
}

// Free-spin mode itself lasts until the popup with the round's total has been answered.
void BRMGenericSlotMachine::EndFreeSpins() {
    observations_.Remove(notification::kEndStickyWildFreeSpins);
    HUD::GetInstance()->FreeSpinActive(false);
    sounds_.PlayAmbience();
    AnnounceRoundWin();
    UseStrips(normalStrips_);
    roundFreeSpins_ = 0;
}

void BRMGenericSlotMachine::EndStickyWildFreeSpins() {
    // Without pending spins the round cannot go on. EndFreeSpins would exchange the strips of
    // reels that are still turning, so during a spin the ending is left to FinishFreeSpins.
    freeSpinsPending_ = 0;
    if (state_ != MachineState::Spinning) EndFreeSpins();
}

void BRMGenericSlotMachine::UseStrips(const ReelStrips& strips) {
    // Reels beyond the end of the list keep their strip, and an empty list changes nothing.
    for (int reel = 0; reel < std::ssize(strips); ++reel) ReplaceReel(reel, strips[reel]);
}

void BRMGenericSlotMachine::TestModeUpdate() {
    GenericSlotMachine::TestModeUpdate();
    if (!freeSpinMode_) HUD::GetInstance()->FreeSpinActive(false);
}

void BRMGenericSlotMachine::SpinButtonAction() {
    engine::Log("SpinButtonClicked");
    GenericSlotMachine::SpinButtonAction();
}

void BRMGenericSlotMachine::BetMaxButtonAction() {
    if (!MayChangeBet()) return;
    BetAllLines();
    Spin();
}

void BRMGenericSlotMachine::PayTableButtonAction() {
    if (MayChangeBet() && state_ == MachineState::Idle) {
        tolvane::PushScreen(MakeRef<slots::PayTableScreen>());
    }
}

void BRMGenericSlotMachine::UpdateBetValues() {
    GenericSlotMachine::UpdateBetValues();
    SetLabelText(SkinLabel::TotalBet,
                 "Bet : " + GameUtil::AddCommasInNumber(betData().GetTotalBet()));
}

void BRMGenericSlotMachine::UpdateWinAmount() {
    UpdateWinLabelText(GameUtil::AddCommasInNumber(betData().GetWinningAmount()));
}

std::string BRMGenericSlotMachine::GetLineSplitText() const {
    const WinningLine* line = reels().GetShownLine();
    // No line on show gives 0, and so an empty text.
    const int multiplier = line ? line->lineMultiplier * line->symbolMultiplier : 0;
    if (multiplier < 1) return {};
    if (multiplier == 1) {
        return engine::Format("Line %d pays %" PRId64, line->payline + 1, line->coins);
    }
    return engine::Format("Line %d pays %" PRId64 " x 2", line->payline + 1, line->coins / 2);
}

}  // namespace veltrano
