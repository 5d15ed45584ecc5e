/*
 * Plays a slot machine through its buttons and popups, frame by frame, and checks that the coins
 * add up wherever a round can end or be broken off. A test usually opens the machine, forces the
 * window of the next spin, presses or waits, answers the popups that follow, and compares the
 * balance with the start less the bets plus the wins. A window has to be forced before its spin
 * begins. Wins that wait for a popup or for the end of a round are held back from the server, so
 * several tests look at the balance both before and after they are paid.
 */
#include <random>

#include "bridge/MiscAdapter.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/DecodeAhead.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/TVEJSONParser.h"
#include "gamedata/config/GameData.h"
#include "popups/betting/BetEditPopUp.h"
#include "popups/celebrations/BigWinPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "popups/intros/SwashbucklingPopUp.h"
#include "popups/kit/PopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/download/SlotEngineAssetManager.h"
#include "slotengine/machines/PlainMachineTest.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "support/PopUpTest.h"

namespace veltrano {
namespace {

using namespace slots;
using namespace test;
using tolvane::Misc;
using tolvane::PopUps;

// Stands for any popup that has nothing to do with the machine.
struct Notice : PopUp {
    Notice() : PopUp(kConnectionLostPopUp, {}) {}
    void LoadContent() override {}
    void Draw() override {}
};

class GameMachineTest : public PlainMachineTest {
protected:
    void RaiseNotices(int count) {
        while (count-- > 0) tolvane::RaisePopUp(engine::MakeRef<Notice>());
    }

    void StartAutospin(const Window& first) {
        ForceNextSpin(first);
        // The long-press test shows that 121 is still too short, so this is the shortest hold that
        // starts autospin.
        HoldSpinButton(122);
        ASSERT_TRUE(Machine().IsAutospinning());
        ASSERT_TRUE(game.Until([] { return Machine().state() != MachineState::Spinning; }));
    }

    // Accepts the bonus round, and ends it as the pick game would, though without its popup.
    void PassBonusRound(int64_t score) {
        Answer(kSwashbucklingPopUp, SwashbucklingPopUp::kReady);
        // The score goes straight to the player's coins, past the machine. Then the screens other
        // than the machine's are closed, and the machine itself has to lower bonusRoundActive.
        Player().SetTotalCoins(Coins() + score);
        GameUtil::coinsChanged = true;
        for (auto& screen : tolvane::EngineUtils::GetInstance()->screenManager->Screens()) {
            if (screen != GamePlayScreen::Current()) screen->ExitScreen();
        }
        HUD::GetInstance()->SetHUDActive(true);
        ASSERT_TRUE(game.Until([] { return !GameUtil::bonusRoundActive; }));
    }

    // The flags in GameUtil are static and outlive the machine, so one left raised would carry
    // over to the next machine opened.
    static void ExpectNoTraceOfARound() {
        EXPECT_FALSE(GameUtil::bigWinPending || GameUtil::bonusRoundActive ||
                     GameUtil::isMiniGameActive || GameUtil::levelUpPending);
        EXPECT_FALSE(HUD::GetInstance()->IsSpinning() || HUD::GetInstance()->IsFreeSpinActive());
        EXPECT_EQ(PopUps().count(), 0);
    }
};

TEST_F(GameMachineTest, APaidSpinIsDebitedPaidShownRecordedAndReported) {
    Start();
    Spin(kLosingWindow);
    ExpectBalanceEverywhere(kStart - kBet);

    Spin(kSmallWinWindow);
    game.Wait(20);
    Shot("machine-win");
    ExpectBalanceEverywhere(kStart - 2 * kBet + kSmallWin);
    EXPECT_EQ(Machine().LabelText(SkinLabel::Win), "300");
    EXPECT_EQ(Machine().LabelText(SkinLabel::LineWin), "Line 1 pays 300");
    EXPECT_EQ(server.Field("xp"), "40");
    EXPECT_EQ(server.Field("totalSpin"), "2");
    EXPECT_EQ(server.Field("maxWin"), "300");
    EXPECT_EQ(Misc().GetInteger("tapjoyTenSpins", 0), 2);
    EXPECT_THAT(tolvane::TVEFileSaverAdapter::GetFileFileContent(InDocuments("GAME_LOG")),
                testing::EndsWith(":\n0, 3, 6, 0, 3, \n1, 1, 1, 2, 4, \n2, 5, 7, 6, 5, "));
}

TEST_F(GameMachineTest, ABalanceBeyondThirtyTwoBitsStaysWhole) {
    constexpr int64_t kRich = 5'000'000'000;
    // With this amount saved, the machine opens at 10 a line however rich the player is, so a spin
    // costs kBet.
    Misc().SaveInteger("1000000001_NewBetAmountPerLine_petsonboard", 10);
    Start(kRich);
    Spin(kLosingWindow);
    ExpectBalanceEverywhere(kRich - kBet);
    // Compared in thousands, the display may be off by a little but cannot miss the debit, which
    // takes 5,000,000 thousands down to 4,999,999.
    EXPECT_EQ(Machine().displayedCoins() / 1000, (kRich - kBet) / 1000);
}

TEST_F(GameMachineTest, ABigWinIsCreditedOnceWhenItsPopUpIsAnswered) {
    Start();
    ForceNextSpin(kBigWinWindow);
    game.Tap(kMaxBetButton);
    ASSERT_TRUE(game.UntilPopUp(kBigWinPopUp));
    // While the popup is open, the machine counts the win and the server does not. The answer is
    // what pays it.
    EXPECT_EQ(ServerCoins(), kStart - kBet);
    EXPECT_EQ(Machine().coinBalance(), kStart - kBet + kBigWin);
    TapAway(kBigWinPopUp);
    ExpectBalanceEverywhere(kStart - kBet + kBigWin);

    Spin(kBigWinWindow);
    // Sharing leads to a login that is declined here, and the win must still be paid, once.
    Answer(kBigWinPopUp, BigWinPopUp::kShare);
    Answer(kFBLoginPopUp, FBLoginPopUp::kClose);
    Spin(kLosingWindow);
    ExpectBalanceEverywhere(kStart - 3 * kBet + 2 * kBigWin);
}

TEST_F(GameMachineTest, TheBackKeyWaitsForTheReelsAndCollectsABigWin) {
    Start();
    ForceNextSpin(kBigWinAndBonusWindow);
    game.Tap(kSpinButton);
    // The key is ignored while the reels turn. On the popup it collects the win and leaves, and
    // the bonus won in the same window is given up without leaving a flag raised.
    game.Back();
    ASSERT_TRUE(Machine().IsInPlay());

    ASSERT_TRUE(game.UntilPopUp(kBigWinPopUp));
    game.Back();
    EXPECT_FALSE(Machine().IsInPlay());
    ExpectNoTraceOfARound();
    EXPECT_EQ(ServerCoins(), kStart - kBet + kBigWin);
}

TEST_F(GameMachineTest, FreeSpinsPayDoubleAndAreCreditedWithTheirLevelRewardsAtTheEnd) {
    // A spin brings 20 points, so the paid one ends 10 short and the level falls within the free
    // spins, where its reward has to wait.
    Start(kStart, kSecondLevelXp - 30);
    Spin(kFreeSpinsWindow);
    const int64_t beforeRound = kStart - kBet + kFreeSpinsAward;
    // Back on the free spins popup does not throw the round away, which can still be begun.
    game.Back();
    BeginFreeSpins(kSmallWinWindow);
    EXPECT_EQ(Player().GetLevel(), 2);
    EXPECT_TRUE(HUD::GetInstance()->IsHomeButtonEnabled()) << "it is dimmed only for a spin";
    // A big win on the round's very last spin.
    AwaitSpin(kBigWinWindow);
    TapAway(kBigWinPopUp);
    // The line's label keeps pay and factor apart, while the win label below sums the doubled
    // wins: 2 * (300 + 2000) = 4,600. The server still has the balance from before the round.
    EXPECT_EQ(Machine().LabelText(SkinLabel::LineWin), "Line 1 pays 2000 x 2");

    ASSERT_TRUE(game.UntilPopUp(kWinAnimationPopUp));
    EXPECT_EQ(Machine().LabelText(SkinLabel::Win), "4,600");
    EXPECT_EQ(ServerCoins(), beforeRound);
    TapAway(kWinAnimationPopUp);
    const int64_t afterRound = beforeRound + 2 * (kSmallWin + kBigWin) + kSecondLevelReward;
    ExpectBalanceEverywhere(afterRound);

    Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect);
    // Once the round is over, the bet data must hold the reels of the machine's own definition.
    EXPECT_EQ(Machine().betData().getReelValues(), Machine().reels().getParsedData()->reels);
    Spin(kSmallWinWindow);
    ExpectBalanceEverywhere(afterRound - kBet + kSmallWin);
}

TEST_F(GameMachineTest, ABonusRoundInFreeSpinsKeepsTheRoundsWins) {
    Start();
    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kSmallWinWindow);
    AwaitSpin(kBonusWindow);
    // The 777 coins go to the player at once and are not doubled. The small win from before the
    // bonus stays with the round and is paid, doubled, at its end.
    PassBonusRound(777);
    TapAway(kWinAnimationPopUp);
    ExpectBalanceEverywhere(kStart - kBet + kFreeSpinsAward + 2 * kSmallWin + 777);
}

TEST_F(GameMachineTest, FreeSpinsTakeThePlaceOfABonusWonWithThem) {
    Start();
    // Symbols 10 and 11 each stand on the first, third and fifth reels, enough for free spins and
    // for a bonus. A single popup may come of it.
    Spin({11, 3, 10, 0, 10, 1, 4, 11, 1, 11, 10, 5, 8, 2, 5});
    EXPECT_EQ(PopUps().count(), 1);
    EXPECT_EQ(PopUps().getCurrentPopUp(), kFreeSpinPopUp);
    EXPECT_FALSE(GameUtil::bonusRoundActive);
}

// The two ways in which a machine is left in the middle of a round; both reset the profile.
class InterruptedRoundTest : public GameMachineTest, public testing::WithParamInterface<bool> {};

TEST_P(InterruptedRoundTest, CreditsWhatWasWonAndLeavesNoFlagRaised) {
    Start();
    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kBigWinAndBonusWindow);
    ASSERT_TRUE(game.UntilPopUp(kBigWinPopUp));

    // True stands for the absence and false for the login.
    if (GetParam()) {
        game.Away(3601);
    } else {
        // The big win's popup has to go first, so that the login becomes the current popup and can
        // be answered. The win is then uncollected, but still owed.
        PopUps().removePopUp();
        tolvane::RaisePopUp(engine::MakeRef<FBLoginPopUp>());
        Answer(kFBLoginPopUp, FBLoginPopUp::kConnect);
    }
    ExpectNoTraceOfARound();
    EXPECT_EQ(ServerCoins(), kStart - kBet + kFreeSpinsAward + 2 * kBigWin);
}

INSTANTIATE_TEST_SUITE_P(LongAbsenceOrNewLogin, InterruptedRoundTest, testing::Bool());

TEST_F(GameMachineTest, QuittingCreditsOnceWhateverWasWonAndNotYetPaid) {
    Start();
    int64_t coins = kStart;
    const auto expectQuittingToAdd = [&](int64_t won) {
        GamePlayScreen::LeaveCurrentMachine();
        // The server is compared right after leaving, and the player's coins once the screens are
        // gone, so a second credit during the teardown would show.
        coins += won - kBet;
        EXPECT_EQ(ServerCoins(), coins);
        ClearScreens();
        EXPECT_EQ(Coins(), coins);
        ExpectNoTraceOfARound();
        OpenMachine();
        UsePlainPays();
    };

    ForceNextSpin(kSmallWinWindow);
    game.Tap(kSpinButton);
    ASSERT_EQ(Machine().state(), MachineState::Spinning);
    expectQuittingToAdd(kSmallWin);

    Spin(kBigWinWindow);
    ASSERT_TRUE(game.UntilPopUp(kBigWinPopUp));
    expectQuittingToAdd(kBigWin);

    Spin(kBigWinWindow);
    Answer(kBigWinPopUp, BigWinPopUp::kDouble);
    ASSERT_TRUE(game.UntilScreen("DoubleOrNothingScreen"));
    // Quitting the gamble before it is played pays the win as it stood.
    expectQuittingToAdd(kBigWin);

    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kSmallWinWindow);
    ForceNextSpin(kSmallWinWindow);
    ASSERT_TRUE(UntilState(MachineState::Spinning));
    // One free spin is finished and one still turning. Both count at 2 * 300, on top of the award
    // that came with the paid spin.
    expectQuittingToAdd(kFreeSpinsAward + 2 * 2 * kSmallWin);
}

// The game may also end without warning: until it is paid, the device keeps what quitting pays.
TEST_F(GameMachineTest, WhatIsOwedIsKeptOnTheDeviceUntilItIsPaid) {
    Start(kStart, kSecondLevelXp - 30);
    const auto expectQuittingToPayWhatIsKept = [&](int64_t owed) {
        // What the device keeps must equal what leaving then pays, and must be gone afterwards, or
        // it would be paid twice.
        EXPECT_EQ(Player().Owed().Coins(), owed);
        const int64_t before = ServerCoins();
        GamePlayScreen::LeaveCurrentMachine();
        EXPECT_EQ(ServerCoins(), before + owed);
        EXPECT_EQ(Player().Owed().Coins(), 0);
        ClearScreens();
        OpenMachine();
        UsePlainPays();
    };

    // A round of free spins, which also brought a level whose reward waits for its end.
    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kSmallWinWindow);
    // A losing window adds nothing, whether or not the next free spin has begun, so the sum is
    // fixed. The award of the paid spin is not part of it, having been paid before the round.
    ForceNextSpin(kLosingWindow);
    expectQuittingToPayWhatIsKept(2 * kSmallWin + kSecondLevelReward);

    Spin(kBigWinWindow);
    ASSERT_TRUE(game.UntilPopUp(kBigWinPopUp));
    expectQuittingToPayWhatIsKept(kBigWin);

    Spin(kBigWinWindow);
    Answer(kBigWinPopUp, BigWinPopUp::kDouble);
    ASSERT_TRUE(game.UntilScreen("DoubleOrNothingScreen"));
    expectQuittingToPayWhatIsKept(kBigWin);

    Spin(kBigWinWindow);
    TapAway(kBigWinPopUp);
    EXPECT_EQ(Player().Owed().Coins(), 0);
}

TEST_F(GameMachineTest, ALevelThatTheMachineCouldNotShowIsShownOnceInTheLobby) {
    Start(kStart, kSecondLevelXp - 30);
    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kSmallWinWindow);
    // The level was reached inside a round whose end never comes, so its popup is left to the
    // lobby. The first visit shows it and the second must not.
    ASSERT_TRUE(GameUtil::levelUpPending);
    GamePlayScreen::LeaveCurrentMachine();
    ClearScreens();

    const auto visitLobby = [this] {
        ClearScreens();
        Open(engine::MakeRef<LobbyScreen>());
        game.Wait();
        return PopUps().getCurrentPopUp();
    };
    EXPECT_EQ(visitLobby(), kLevelUnlockedPopUp);
    PopUps().removePopUp();
    EXPECT_NE(visitLobby(), kLevelUnlockedPopUp);
}

TEST_F(GameMachineTest, ALongPressStartsAutospinAndAnyPressStopsIt) {
    Start();
    ForceNextSpin(kLosingWindow);
    // Held one short of a long press, the button makes a single spin. That spin is one of the
    // three bets in the final balance.
    HoldSpinButton(121);
    EXPECT_FALSE(Machine().IsAutospinning());
    ASSERT_TRUE(UntilState(MachineState::Idle));

    StartAutospin(kSmallWinWindow);
    game.Wait(50);
    EXPECT_EQ(Machine().state(), MachineState::ShowingWins) << "the line has not been shown yet";
    AwaitSpin(kLosingWindow);
    // The press alone stops autospin, even when the finger slides off the button before it lifts.
    game.Drag(kSpinButton, {240, 160}, 2);
    ASSERT_TRUE(UntilState(MachineState::Idle));
    game.Wait(5);
    EXPECT_FALSE(HUD::GetInstance()->IsSpinning());
    ExpectBalanceEverywhere(kStart - 3 * kBet + kSmallWin);
}

TEST_F(GameMachineTest, NoSpinStartsByItselfUnderAPopUpAndNoAnswerInterruptsTheReels) {
    Start();
    StartAutospin(kLosingWindow);
    RaiseNotices(1);
    // Autospin must not place a bet under the notice, so the count stays at the one spin from
    // before.
    game.Wait(60);
    EXPECT_EQ(Player().GetTotalSpins(), 1);

    PopUps().removePopUp();
    ForceNextSpin(kFreeSpinsWindow);
    ASSERT_TRUE(UntilState(MachineState::Spinning));
    tolvane::RaisePopUp(engine::MakeRef<LevelUnlockedPopUp>(1));
    // An answer given while the reels turn must not be taken for one that the machine is waiting
    // for.
    Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect);
    EXPECT_EQ(Machine().state(), MachineState::Spinning);

    ASSERT_TRUE(game.UntilPopUp(kFreeSpinPopUp));
    // Queued behind the free spins popup, the notice comes up once that one is answered. No free
    // spin may start beneath it, so the full number is still pending.
    RaiseNotices(1);
    Answer(kFreeSpinPopUp, FreeSpinPopUp::kBegin);
    game.Wait(60);
    EXPECT_EQ(Machine().freeSpinsPending(), kFreeSpins);
    ExpectBalanceEverywhere(kStart - 2 * kBet + kFreeSpinsAward);
}

TEST_F(GameMachineTest, ABonusWaitsForItsBigWinAndAutospinCanBeStoppedAfterIt) {
    Start();
    StartAutospin(kBigWinAndBonusWindow);
    // The window wins both, but the bonus is held back until the big win is answered. After that
    // autospin waits for the bonus popup, so 200 frames later there has still been one spin.
    EXPECT_FALSE(GameUtil::bonusRoundActive);
    TapAway(kBigWinPopUp);
    game.Wait(200);
    EXPECT_EQ(Player().GetTotalSpins(), 1);

    PassBonusRound(500);
    AwaitSpin(kLosingWindow);
    game.Press(kSpinButton);
    EXPECT_FALSE(Machine().IsAutospinning());
    ExpectBalanceEverywhere(kStart - 2 * kBet + kBigWin + 500);
}

TEST_F(GameMachineTest, APopUpThatAFullQueueRefusedIsRaisedLater) {
    Start();
    // Free spins come last, because their popup is left unanswered and the machine would not be
    // idle for another turn.
    for (auto [window, popUp] : {std::pair{kBigWinWindow, kBigWinPopUp},
                                 {kBonusWindow, kSwashbucklingPopUp},
                                 {kFreeSpinsWindow, kFreeSpinPopUp}}) {
        ASSERT_TRUE(UntilState(MachineState::Idle));
        ForceNextSpin(window);
        game.Tap(kSpinButton);
        // Four notices fill the queue, so the machine's own popup is refused. It has to go on
        // waiting and raise the popup again when they are gone.
        RaiseNotices(4);
        ASSERT_TRUE(UntilState(MachineState::WaitingOnPopUp));
        game.Wait(5);
        PopUps().dismissPopUpsWithID(kConnectionLostPopUp);

        ASSERT_TRUE(game.UntilPopUp(popUp));
        if (popUp == kBigWinPopUp) TapAway(popUp);
        if (popUp == kSwashbucklingPopUp) PassBonusRound(0);
    }
}

TEST_F(GameMachineTest, AnAchievementIsShownOnceTheMachineRestsAndPaysAThousand) {
    LogInWith(kStart);
    OpenMachine();
    UsePlainPays();
    // The index is the length of the run less one, so 3 sets the pay for a run of four.
    GameData::GetInstance()->setCustomPayTableValue(1, 3, 50);
    Spin({0, 3, 6, 0, 3, 1, 1, 1, 1, 4, 2, 5, 7, 6, 5});
    // Read here, because the next spin replaces the result.
    const int64_t win = Machine().result().totalWin;

    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    EXPECT_TRUE(Player().IsAchieved("a_10"));
    Spin(kLosingWindow);
    ExpectBalanceEverywhere(kStart - 2 * kBet + win + 1000);
}

// A run of four on the first line: its achievement, and with it a big win when the run pays big.
constexpr Window kRunOfFourWindow{0, 3, 6, 0, 3, 8, 8, 8, 8, 4, 2, 5, 7, 6, 5};

class AchievementTest : public GameMachineTest {
protected:
    void SetUp() override {
        LogInWith(kStart);
        OpenMachine();
        UsePlainPays();
    }

    // Returns what the spin won.
    int64_t SpinRunOfFour(int64_t pay) {
        GameData::GetInstance()->setCustomPayTableValue(8, 3, pay);
        Spin(kRunOfFourWindow);
        return Machine().result().totalWin;
    }

    // Looks through the whole queue, since the popup may stand behind another one.
    static bool IsAchievementQueued() {
        return std::ranges::any_of(PopUps().Queue(), [](const auto& popUp) {
            return popUp->GetPopUpID() == kAchievementUnlockedPopUp;
        });
    }
};

// As while a big win is on offer and the machine rests: a gamble, or a popup that waits its turn.
TEST_F(AchievementTest, WaitsForABigWinThatIsPendingAndIsPaidAfterIt) {
    // Raised by hand, the flag stands for a win still on offer. While it is up the achievement
    // stays out of the queue; lowering it lets the popup come and pay its 1000.
    GameUtil::bigWinPending = true;
    Player().SetAchievement("a_10");
    game.Wait(30);
    EXPECT_EQ(PopUps().count(), 0);
    GameUtil::bigWinPending = false;
    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    EXPECT_EQ(ServerCoins(), kStart + 1000);
}

enum class BigWinAnswer { Collect, Share, Gamble };

class AchievementOnABigWinTest : public AchievementTest,
                                 public testing::WithParamInterface<BigWinAnswer> {};

TEST_P(AchievementOnABigWinTest, IsShownOnceTheBigWinIsSettled) {
    const int64_t win = SpinRunOfFour(kBigPay);
    ASSERT_TRUE(GameUtil::bigWinPending);
    switch (GetParam()) {
        case BigWinAnswer::Collect: TapAway(kBigWinPopUp); break;
        case BigWinAnswer::Share:
            Answer(kBigWinPopUp, BigWinPopUp::kShare);
            Answer(kFBLoginPopUp, FBLoginPopUp::kClose);
            break;
        case BigWinAnswer::Gamble:
            Answer(kBigWinPopUp, BigWinPopUp::kDouble);
            ASSERT_TRUE(game.UntilScreen("DoubleOrNothingScreen"));
            // Leaving the gamble unplayed counts as taking the win, so the three answers end on
            // the same balance.
            tolvane::EngineUtils::GetInstance()->screenManager->Screens().back()->ExitScreen();
            break;
    }
    ASSERT_TRUE(game.UntilPopUp(kAchievementUnlockedPopUp));
    Shot("machine-achievement-after-big-win");
    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    Spin(kLosingWindow);
    ExpectBalanceEverywhere(kStart - 2 * kBet + win + 1000);
}

std::string BigWinAnswerName(const testing::TestParamInfo<BigWinAnswer>& info) {
    // Indexed by the enumerator's value, so the names must keep the order of the enum.
    constexpr const char* kNames[] = {"Collect", "Share", "Gamble"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, AchievementOnABigWinTest,
                         testing::Values(BigWinAnswer::Collect, BigWinAnswer::Share,
                                         BigWinAnswer::Gamble),
                         BigWinAnswerName);

enum class Leaving { BackKey, BackKeyOnANoticeBeforeIt, LongAbsence, SocialLogin };

class AchievementLeftBehindTest : public AchievementTest,
                                  public testing::WithParamInterface<Leaving> {};

TEST_P(AchievementLeftBehindTest, IsPaidOnce) {
    const int64_t win = SpinRunOfFour(kSmallPay);
    // A notice or login raised now stands ahead of the achievement. The test therefore waits until
    // the achievement is queued, not until it is shown.
    if (GetParam() == Leaving::BackKeyOnANoticeBeforeIt) RaiseNotices(1);
    if (GetParam() == Leaving::SocialLogin) tolvane::RaisePopUp(engine::MakeRef<FBLoginPopUp>());
    ASSERT_TRUE(game.Until(IsAchievementQueued));

    switch (GetParam()) {
        case Leaving::BackKey:
        case Leaving::BackKeyOnANoticeBeforeIt: game.Back(); break;
        case Leaving::LongAbsence: game.Away(3601); break;
        case Leaving::SocialLogin: Answer(kFBLoginPopUp, FBLoginPopUp::kConnect); break;
    }
    // The achievement's popup is never collected, yet its 1000 coins are paid. The later look at
    // the queue makes sure that it is not offered again.
    EXPECT_EQ(ServerCoins(), kStart - kBet + win + 1000);
    game.Wait(60);
    EXPECT_FALSE(IsAchievementQueued());
}

std::string LeavingName(const testing::TestParamInfo<Leaving>& info) {
    constexpr const char* kNames[] = {"BackKey", "BackKeyOnANoticeBeforeIt", "LongAbsence",
                                      "SocialLogin"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, AchievementLeftBehindTest,
                         testing::Values(Leaving::BackKey, Leaving::BackKeyOnANoticeBeforeIt,
                                         Leaving::LongAbsence, Leaving::SocialLogin),
                         LeavingName);

TEST_F(GameMachineTest, ALevelUpThatFindsTheQueueFullIsShownWhenThereIsRoom) {
    // Ten points short, a single spin reaches the level, just while the notices fill the queue.
    // The popup has to come later, and the reward with it.
    Start(kStart, kSecondLevelXp - 10);
    ForceNextSpin(kLosingWindow);
    game.Tap(kSpinButton);
    RaiseNotices(4);
    ASSERT_TRUE(game.Until([] { return Player().GetLevel() == 2; }));
    game.Wait(5);
    PopUps().dismissPopUpsWithID(kConnectionLostPopUp);
    Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect);
    ExpectBalanceEverywhere(kStart - kBet + kSecondLevelReward);
}

TEST_F(GameMachineTest, ABetThatTheBalanceCannotPayOpensTheNoticeAndEndsAutospin) {
    // A balance of 39 opens on a bet of 20, which is paid once. The 19 left cannot pay for a
    // second spin, so autospin ends on the notice.
    Start(39);
    StartAutospin(kLosingWindow);
    ASSERT_TRUE(game.UntilScreen("OutOfCoinsScreen"));
    Shot("out-of-coins");
    EXPECT_FALSE(Machine().IsAutospinning());

    const engine::Point close{410, 285};
    // Neither a press that slides off the button nor the back key closes this screen; a plain tap
    // does.
    game.Drag(close, {240, 160}, 2);
    RaiseNotices(1);
    game.Back();
    game.Wait(2);
    EXPECT_EQ(game.ScreenName(), "OutOfCoinsScreen");
    game.Tap(close);
    ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
    ExpectBalanceEverywhere(19);

    game.Tap(kLinesButton);
    ASSERT_TRUE(game.UntilPopUp(kBetLinesEditPopUp));
    TapButton(game, BetEditPopUp::kDown);
    EXPECT_EQ(Machine().betData().GetTotalBet(), 15) << "the machine hears the popups again";
}

TEST_F(GameMachineTest, TheEditorsStepTheBetWhichTheMachineOpensOnNextTime) {
    Start();
    game.Tap(kBetButton);
    ASSERT_TRUE(game.UntilPopUp(kBetAmountEditPopUp));
    // From 10 a line the steps reach 20 and go no further. One step down then takes the lines from
    // 20 to 15, so the machine opens next time on 15 * 20 = 300.
    for (int i = 0; i < 3; ++i) TapButton(game, BetEditPopUp::kUp);
    EXPECT_EQ(Machine().LabelText(SkinLabel::BetPerLine), "20") << "50 is still locked";
    TapAway(kBetAmountEditPopUp);
    game.Tap(kLinesButton);
    ASSERT_TRUE(game.UntilPopUp(kBetLinesEditPopUp));
    TapButton(game, BetEditPopUp::kDown);

    OpenMachine();
    ExpectNoTraceOfARound();
    EXPECT_EQ(Machine().LabelText(SkinLabel::TotalBet), "Bet : 300");

    // Neither a locked amount nor one that is no option is taken over; the bet falls back to 10.
    for (int unusable : {50, 7}) {
        Misc().SaveInteger("1000000001_NewBetAmountPerLine_petsonboard", unusable);
        OpenMachine();
        EXPECT_EQ(Machine().betData().GetBetAmountPerLine(), 10);
    }
}

TEST_F(GameMachineTest, AMachineWithUnusableFilesIsLeftForgottenAndRemovedAndThePlayerIsTold) {
    LogInPlainly();
    // The header of a sprite sheet's picture that is 60,000 pixels wide.
    const std::string vast = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\xea\x60\0\0\0\x01", 24);
    const std::pair<std::string, std::string> files[] = {{"SkinDefinition.json", "{\"Reels\": ["},
                                                         {"SymbolDefinition.json", "{\"Reels\": ["},
                                                         {"piratequeens-hd.png", vast}};
    for (const auto& [file, content] : files) {
        // Installed anew for each file, since the round before ended with the folder removed. One
        // file is then overwritten with unusable content.
        InstallMachine("piratequeens");
        auto& assets = *SlotEngineAssetManager::sharedSlotEngineAssetManager();
        // The second machine in the record shows that the entry of the spoiled one is dropped
        // alone.
        assets.setVersionData(
            tolvane::TVEJSONParser::ParseDictionary(R"({"piratequeens": [], "petsonboard": []})"));
        engine::FileUtils::WriteFile(InDocuments("piratequeens/") + file, content);
        tolvane::TransitionTo(engine::MakeRef<GamePlayScreen>());
        ASSERT_TRUE(game.Until([&] { return log.Contains(file + " "); }));
        ASSERT_TRUE(game.Until([] { return GamePlayScreen::Current() != nullptr; }));
        EXPECT_FALSE(assets.getVersionData().Get<engine::Array>("piratequeens"));
        EXPECT_TRUE(assets.getVersionData().Get<engine::Array>("petsonboard"));
        EXPECT_FALSE(std::filesystem::exists(InDocuments("piratequeens")));
        EXPECT_EQ(PopUps().getCurrentPopUp(), kConnectionLostPopUp);
        // The buttons are called on a machine that has nothing to play, and the unchanged coins
        // show that no bet was placed.
        Machine().SpinButtonAction();
        Machine().BetButtonAction();
        game.Wait(40);
        ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
        EXPECT_EQ(Coins(), kStart);
        ClearScreens();
        // The lobby's own popups too, which it may have queued by now.
        while (PopUps().removePopUp()) {
        }
    }
}

TEST_F(GameMachineTest, AMachineDecodesItsArtFromTheMomentItIsChosenAndFreesWhatItDidNotShow) {
    using engine::DecodeAhead;
    LogInPlainly();
    InstallMachine("piratequeens");
    const auto visit = [&] {
        tolvane::TransitionTo(engine::MakeRef<GamePlayScreen>());
        ASSERT_TRUE(game.UntilScreen("GamePlayScreen"));
    };
    // Once, so that the heads-up display, and what it asks for, are there.
    visit();
    ClearScreens();
    DecodeAhead::WaitUntilIdle();
    // The heads-up display's pictures stay asked for, so what a machine adds is measured against
    // these two counts, and leaving it must bring them back.
    const size_t asked = DecodeAhead::AskedCount();
    const size_t waiting = DecodeAhead::WaitingBytes();

    // Given up at once, before its art arrives, or once it has.
    for (const bool wait : {false, true}) {
        // Making the screen is enough to start the decoding. Dropping it unseen must take back
        // what it asked for, whether its pictures are still to come or already waiting.
        auto screen = engine::MakeRef<GamePlayScreen>();
        EXPECT_GT(DecodeAhead::AskedCount(), asked);
        if (wait) DecodeAhead::WaitUntilIdle();
        screen = nullptr;
        DecodeAhead::WaitUntilIdle();
        EXPECT_EQ(DecodeAhead::AskedCount(), asked) << wait;
        EXPECT_EQ(DecodeAhead::WaitingBytes(), waiting) << wait;
    }

    // What it may win, and the pay table that its button opens, are filled while it plays.
    visit();
    EXPECT_GT(DecodeAhead::AskedCount(), asked);
    game.Wait(60);
    EXPECT_EQ(DecodeAhead::ProgressOf("paytable-hd.png"), DecodeAhead::Progress::Filled);
    ClearScreens();
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::AskedCount(), asked);
    EXPECT_EQ(DecodeAhead::WaitingBytes(), waiting);
}

class LongPlayTest : public GameMachineTest, public testing::WithParamInterface<const char*> {};

// The ledger hears only of bets, of what each grid pays, and of rewards.
TEST_P(LongPlayTest, EndsOnTheStartLessTheBetsPlusTheWinsAndRewards) {
    Start(kStart, /*xp=*/0, GetParam());
    const Window windows[] = {kLosingWindow,    kSmallWinWindow, kBigWinWindow,        kBonusWindow,
                              kFreeSpinsWindow, kLosingWindow,   kBigWinAndBonusWindow};
    std::mt19937 random(5);
    int64_t ledger = kStart;
    int spins = 0;

    // After 25 spins the loop goes on until the machine rests and no popup is left, because coins
    // may still be owed until then.
    while (spins < 25 || Machine().state() != MachineState::Idle || PopUps().count() > 0) {
        if (Machine().state() != MachineState::Spinning) ForceNextSpin(windows[random() % 7]);
        switch (PopUps().getCurrentPopUp()) {
            case kFreeSpinPopUp: Answer(kFreeSpinPopUp, FreeSpinPopUp::kBegin); break;
            case kLevelUnlockedPopUp:
                Answer(kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect);
                break;
            case kSwashbucklingPopUp:
                PassBonusRound(55);
                ledger += 55;
                break;
            case tolvane::PopUpManager::kNoPopUp: game.Tap(kSpinButton); break;
            default: TapAway(PopUps().getCurrentPopUp());
        }
        // True in a pass during which the spin count rose, since exchange returns the old count
        // while storing the new one. Each spin is so booked once. The total already includes the
        // doubling of free spins, which cost no bet.
        if (std::exchange(spins, Player().GetTotalSpins()) != Player().GetTotalSpins()) {
            ledger += Machine().result().totalWin - (Machine().IsInFreeSpinMode() ? 0 : kBet);
        }
        ASSERT_LT(game.FrameCount(), 30'000) << "stuck";
    }
    // The level must be exactly 2, because the ledger adds a single level reward.
    ASSERT_EQ(Player().GetLevel(), 2);
    ExpectBalanceEverywhere(ledger + kSecondLevelReward);
}

INSTANTIATE_TEST_SUITE_P(Machines, LongPlayTest, testing::Values("petsonboard", "piratequeens"));

}  // namespace
}  // namespace veltrano
