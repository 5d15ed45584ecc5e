/*
 * These tests play slot machine variants spin by spin and check wins, balances, log files and
 * parsed data. The game's machines are opened through a login and get a scripted window of 15
 * symbols, row by row, for each spin. The engine's own machines are opened directly, draw from
 * fixed strips and bet coins the test hands them. In both cases the machine folder is installed
 * and the player logged in before opening, and the plain pays are set on the machine once it is
 * open.
 */
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "popups/PopUpID.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/machines/BRMExpandingWildsMachine.h"
#include "slotengine/machines/BRMStickyWildsMachine.h"
#include "slotengine/machines/ExpandingWildsMachine.h"
#include "slotengine/machines/PlainMachineTest.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {
namespace {

using namespace slots;
using namespace test;
using engine::MakeRef;

// Spares a test the hundred spins that a round may last.
struct StickyMachine : BRMStickyWildsMachine {
    using BRMStickyWildsMachine::BRMStickyWildsMachine;
    // Call it after the round has begun, so that the spin awaited next is the round's last.
    void LeaveOneFreeSpin() { freeSpinsPending_ = 1; }
};

class MachineVariantsTest : public PlainMachineTest {
protected:
    // Reels count from zero. The cast to a reference throws if another kind of machine is open, so
    // a wrong setup fails the test instead of giving an answer.
    static bool IsCovered(int reel) {
        return dynamic_cast<BRMExpandingWildsMachine&>(Machine()).IsReelCovered(reel);
    }

    // The id only picks the installed folder; the behaviour comes from the class made here. The
    // reference is returned because LeaveOneFreeSpin cannot be reached through Machine().
    engine::Ref<StickyMachine> OpenStickyMachine() {
        LogInPlainly();
        InstallMachine("petsonboard");
        assetsMayBeMissing = true;  // No machine of the game has a picture of the sticky symbol.
        auto machine = MakeRef<StickyMachine>("petsonboard");
        Open(MakeRef<GamePlayScreen>(machine));
        UsePlainPays();
        return machine;
    }

    // One of the engine's own machines, on which every spin draws these symbols on its reels.
    template <typename Kind>
    engine::Ref<Kind> OpenEngineMachine(const ReelStrips& strips) {
        LogInPlainly();
        InstallMachine("petsonboard");
        assetsMayBeMissing = true;  // The game's skins are not made for it.
        auto machine = MakeRef<Kind>("petsonboard");
        // This is a shared setting that nothing here puts back, so the 3 outlasts the test.
        SlotEngineConstants::numRows = 3;
        Open(machine);
        machine->betData().SetReelValues(strips);
        SlotMachineUtils::GetInstance()->ResetPayTable();
        // The entries stand for one to five symbols in a row, so three of symbol 1 pay 7 times the
        // line's stake and other counts pay nothing.
        SlotMachineUtils::GetInstance()->SetPaytableValueForId({0, 0, 7, 0, 0}, 1);
        return machine;
    }

    std::string Document(const std::string& name) {
        return tolvane::TVEFileSaverAdapter::GetFileFileContent(InDocuments(name));
    }
};

TEST_F(MachineVariantsTest, AnExpandedWildPaysAsAWholeReelAndCoversItWhenThatAddedToTheWin) {
    Start(kStart, /*xp=*/0, "piratequeens");
    // Three lines start on the two ones, and only one of them crosses the wild as it is drawn.
    const Window joined{0, 3, 9, 0, 3, 1, 1, 7, 2, 4, 2, 5, 6, 6, 5};
    // The wild 9 lies in the top row of reel 2, and the ones lie in the middle row of reels 0 and
    // 1. Once the wild fills its reel, all three lines make three in a row, hence 3 * kSmallWin.
    // The grid still holds the 7 that was drawn below the wild, so the expansion must be asked for
    // through IsCovered.
    Spin(joined);
    EXPECT_EQ(Machine().result().totalWin, 3 * kSmallWin);
    EXPECT_EQ(Machine().reels().GetGrid().At(1, 2), 7);
    EXPECT_TRUE(IsCovered(2));
    EXPECT_FALSE(IsCovered(1));
    game.Wait(70);
    Shot("expanding-wild");

    // Here the wild is on the last reel, where it completes no line, so that reel stays uncovered.
    // The cover of reel 2 from the spin before must be gone as well.
    Spin({0, 3, 6, 0, 9, 1, 4, 7, 1, 4, 2, 5, 8, 2, 5});
    EXPECT_FALSE(IsCovered(2) || IsCovered(4));

    Spin(kFreeSpinsWindow);
    BeginFreeSpins(kSmallWinWindow);
    // The content asks for a multiplier of 2, which this machine does not apply, unlike the sticky
    // one below.
    EXPECT_EQ(Machine().result().totalWin, kSmallWin) << "free spins pay single here";
}

TEST_F(MachineVariantsTest, StickyWildsStayUntilSixHaveStuckAndEndTheRound) {
    OpenStickyMachine();
    Spin(kFreeSpinsWindow);
    // The 12 in the centre sticks. On the next spin it replaces the 7 drawn there and joins the
    // two ones of the middle row, which makes one small win, doubled by the multiplier.
    BeginFreeSpins({0, 3, 6, 0, 3, 1, 4, 12, 1, 4, 2, 5, 8, 2, 5});
    AwaitSpin({0, 3, 6, 0, 3, 1, 1, 7, 2, 4, 2, 5, 7, 6, 5});
    EXPECT_EQ(Machine().result().totalWin, 2 * kSmallWin);
    // Six more are drawn while one is already stuck. Five of them fill the places up to six, and
    // the last cell, row 2 of reel 4, keeps its plain 12.
    AwaitSpin({0, 3, 6, 12, 12, 1, 4, 7, 12, 12, 2, 5, 8, 12, 12});
    EXPECT_EQ(Machine().result().grid.At(2, 4), 12) << "the seventh does not stick";
    Shot("sticky-wilds");

    TapAway(kWinAnimationPopUp);
    // One bought spin and three free ones make four. The losing spin that follows is bought again,
    // which is why the balance below lacks two bets, and it must show no wild left over from the
    // round.
    EXPECT_EQ(Player().GetTotalSpins(), 4);
    Spin(kLosingWindow);
    EXPECT_EQ(Machine().result().grid.ReelsShowing(9), 0);
    ExpectBalanceEverywhere(kStart - 2 * kBet + kFreeSpinsAward + 2 * kSmallWin);
}

TEST_F(MachineVariantsTest, AStickyRoundThatRunsOutOfSpinsIsAnnouncedAndPaidOnce) {
    const auto machine = OpenStickyMachine();
    const Window sixStick{0, 3, 6, 12, 12, 1, 4, 7, 12, 12, 2, 5, 8, 12, 12};
    int64_t coins = kStart;
    // The first round ends only because its spins run out. In the second, the last spin also
    // brings the sixth sticky symbol, so both endings fall together and must still pay once.
    // Either way the balance changes by 20 + 2 * kSmallWin - 200.
    for (const Window& last : {kLosingWindow, sixStick}) {
        Spin(kFreeSpinsWindow);
        BeginFreeSpins(kSmallWinWindow);
        machine->LeaveOneFreeSpin();
        AwaitSpin(last);
        TapAway(kWinAnimationPopUp);
        // The next pass buys a spin, so the machine has to be at rest first; otherwise the test
        // stops here.
        ASSERT_TRUE(UntilState(MachineState::Idle));
        coins += kFreeSpinsAward + 2 * kSmallWin - kBet;
        ExpectBalanceEverywhere(coins);
    }
}

TEST_F(MachineVariantsTest, TheEnginesExpandingMachinePlaysOnItsOwnBalance) {
    const auto machine = OpenEngineMachine<ExpandingWildsMachine>({{1}, {1}, {9, 2, 3}, {4}, {5}});
    // The opening stake is more than 199 coins, so the button is refused and the machine stays
    // idle.
    machine->SetCoinBalance(199);
    machine->SpinButtonAction();
    EXPECT_EQ(machine->state(), MachineState::Idle);

    machine->SetCoinBalance(1000);
    // Three presses lead to a single line, and raising the bet makes the stake 25. The wild 9 on
    // the third reel completes 1, 1, 1, so the balance becomes 1000 - 25 + 175 = 1150.
    machine->LineButtonAction();
    machine->LineButtonAction();
    machine->LineButtonAction();
    machine->BetUpButtonAction();
    machine->SpinButtonAction();
    ASSERT_TRUE(game.Until([&] { return machine->state() == MachineState::Idle; }));
    EXPECT_EQ(machine->coinBalance(), 1000 - 25 + 7 * 25);
    EXPECT_EQ(machine->LabelText(SkinLabel::LineWin), "Line 1, pays 175");
    // The shown number may still be counting up when the machine is already idle, so it is awaited
    // separately.
    EXPECT_TRUE(game.Until([&] { return machine->displayedCoins() == machine->coinBalance(); }));
    EXPECT_THAT(Document("GAME_LOG"), testing::HasSubstr(":Starting Session : petsonboard\n"));
}

TEST_F(MachineVariantsTest, TheTestModeWritesARowOfStatisticsEveryThousandSpins) {
    const auto machine = OpenEngineMachine<GenericSlotMachine>({{1}, {1}, {1}, {4}, {5}});
    machine->LineButtonAction();
    machine->LineButtonAction();
    machine->LineButtonAction();
    machine->StartTestMode();
    // No time passes in these updates, so the test mode advances by calls alone. The count stops
    // one short of 2000, and the file must end in the heading and a single row: 1000 spins at 10
    // coins stake 10000 and win 70000, a ratio of 7.
    for (int frame = 0; frame < 1999; ++frame) machine->Update(0);
    EXPECT_THAT(Document("TestData.csv"),
                testing::EndsWith("Bonus Game Payout\n"
                                  "1000, 10000, 70000, 7.000000, 0, 0, 0, 1000, 0, 0, 0, 0\n"));
}

TEST_F(MachineVariantsTest, TheLastRecordOfTheMachineDataCounts) {
    InstallMachine("petsonboard");
    // Values are not merged across records: the second replaces the first entirely, so
    // "placements" ends up empty. The trailing string is passed over and does not count as the
    // last record.
    engine::FileUtils::WriteFile(InDocuments("petsonboard/machineData.json"), R"({"machineData": [
        {"free_spin": "a_1", "placements": "first"}, {"free_spin": "a_2", "4_in_a_row": "a_4"},
        "not a record"]})");
    MachineData data;
    data.LoadData("missing");
    EXPECT_EQ(data.GetFreeSpinAchievement(), "");
    data.LoadData("petsonboard");
    EXPECT_EQ(data.GetFreeSpinAchievement(), "a_2");
    EXPECT_EQ(data.GetFourInRowAchievement(), "a_4");
    EXPECT_EQ(data.GetPlacement(), "");
}

}  // namespace
}  // namespace veltrano
