/*
 * Installs a machine, opens its screen and plays it by touch with outcomes that the test chooses.
 * `ForceNextSpin` foresees the stops and writes the wanted symbols there. `Spin`, `AwaitSpin` and
 * `BeginFreeSpins` differ in what sets the reels going, but each forces its window before that
 * moment and ends in `FinishSpin`. Popups are answered through `TapUntilGone`.
 */
#include "support/MachineTest.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/machine/GamePlayScreen.h"
#include "server/GameServer.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "support/PopUpTest.h"

namespace test {

using tolvane::PopUpManager;
using veltrano::MachineState;

void MachineTest::InstallMachine(const std::string& id) {
    for (const char* kind : {"skin", "symbols", "sounds", "definition"}) {
        // The four archives are unpacked into the same folder, named after the machine.
        const std::string archive = std::string(desktop::GameServer::BuiltContentFolder()) +
                                    "/assets/" + id + "_" + kind + ".zip";
        ASSERT_TRUE(tolvane::TVEFileSaverAdapter::ExtractFilesIn(archive, InDocuments(id)));
    }
    slots::GameUtil::GetInstance()->SetMachineID(id);
}

void MachineTest::OpenMachine(const std::string& id) {
    InstallMachine(id);
    // What the lobby would have done on the way.
    slots::Player().UnlockMachine("petsonboard", /*cost=*/0);
    slots::HUD::GetInstance()->CalculateProgress();
    Open(engine::MakeRef<slots::GamePlayScreen>());
}

veltrano::BRMGenericSlotMachine& MachineTest::Machine() {
    slots::GamePlayScreen* screen = slots::GamePlayScreen::Current();
    if (!screen) throw std::logic_error("No machine is open");
    return screen->machine();
}

void MachineTest::UsePlainPays() {
    for (int symbol = 0; symbol < slots::PayTable::kRows; ++symbol) {
        for (int run = 1; run <= slots::PayTable::kColumns; ++run) {
            // Symbols 0 to 7 pay kSmallPay for a run of three, symbol 8 pays kBigPay, and all else
            // pays 0. The run of three is stored in column 2.
            const int pay = run != 3 || symbol > 8 ? 0 : symbol == 8 ? kBigPay : kSmallPay;
            slots::GameData::GetInstance()->setCustomPayTableValue(symbol, run - 1, pay);
        }
    }
}

// A copy of the generator tells where each reel will stop, and the window is written there.
void MachineTest::ForceNextSpin(const Window& window) {
    // Drawing from a copy leaves the real generator where it was. The forecast holds only if the
    // spin draws the same way, one number per reel from left to right, and nothing else draws in
    // between.
    CRandomMersenne foresight = veltrano::SlotMachineUtils::GetInstance()->generator();
    for (int reel = 0; reel < 5; ++reel) {
        veltrano::ReelStrip strip = Machine().betData().getReelValues()[reel];
        const int stop = foresight.IRandomX(0, strip.size() - 1);
        for (int row = 0; row < 3; ++row) {
            // The window may run over the strip's end: with 30 symbols and a stop at 29, the rows
            // land at 29, 0 and 1. The window is stored by rows, so row 1 of reel 2 is window[7].
            strip[(stop + row) % strip.size()] = window[row * 5 + reel];
        }
        // Both the bet data and the reels get the strip, so that they agree on the symbols.
        Machine().betData().ReplaceReelValues(reel, strip);
        Machine().reels().ReplaceReel(reel, strip);
    }
}

void MachineTest::Spin(const Window& window) {
    ASSERT_TRUE(UntilState(MachineState::Idle));
    ForceNextSpin(window);
    game.Tap(kSpinButton);
    FinishSpin();
}

void MachineTest::AwaitSpin(const Window& window) {
    // Forced before waiting, because the machine may start the spin in any of the frames that the
    // wait runs.
    ForceNextSpin(window);
    ASSERT_TRUE(UntilState(MachineState::Spinning));
    FinishSpin();
}

void MachineTest::BeginFreeSpins(const Window& first) {
    // Forced before the answer, which sets off the round's first spin.
    ForceNextSpin(first);
    Answer(slots::kFreeSpinPopUp, slots::FreeSpinPopUp::kBegin);
    ASSERT_TRUE(UntilState(MachineState::Spinning));
    FinishSpin();
}

void MachineTest::FinishSpin() {
    ASSERT_EQ(Machine().state(), MachineState::Spinning);
    // Asks the reels to stop early, so the test need not sit through the full spin.
    Machine().reels().QuickStopRequested();
    ASSERT_TRUE(game.Until([] { return Machine().state() != MachineState::Spinning; }));
}

void MachineTest::HoldSpinButton(int frames) {
    game.Press(kSpinButton);
    game.Wait(frames - 1);
    game.Release(kSpinButton);
}

bool MachineTest::UntilState(MachineState state) {
    return game.Until([state] { return Machine().state() == state; });
}

void MachineTest::Answer(int popUpID, int result) {
    TapUntilGone(popUpID, [result] { return PlaceOfButton(result); });
}

void MachineTest::TapAway(int popUpID) {
    TapUntilGone(popUpID, [] { return engine::Point{10, 160}; });
}

void MachineTest::TapUntilGone(int popUpID, const std::function<engine::Point()>& place) {
    ASSERT_TRUE(game.UntilPopUp(popUpID));
    const auto stays = [=] { return PopUpManager::GetInstance()->getCurrentPopUp() == popUpID; };
    // Looked up once, when the popup is known to be showing and before the first tap. Later the
    // front popup could be another one, or none.
    const engine::Point point = place();
    // The limit makes a popup that will not leave fail the test instead of hanging it.
    for (int taps = 0; taps < 200 && stays(); ++taps) game.Tap(point);
    ASSERT_FALSE(stays()) << "popup " << popUpID << " stays";
}

int64_t MachineTest::ServerCoins() {
    // Until the pending writes are through, the server's balance may lag behind the player's.
    EXPECT_TRUE(game.Until([] { return !slots::Player().HasPendingWrites(); }));
    return std::stoll(server.Field("coins"));
}

}  // namespace test
