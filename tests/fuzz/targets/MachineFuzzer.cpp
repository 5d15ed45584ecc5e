// A machine's files, with the input's changes to them as `Documents`. The machine is refused, or
// its reels stop, its spins cost no more than the bet, and its pay table can be read.

#include "fuzz/harness/Stage.h"
#include "fuzz/harness/Target.h"
#include "gamedata/profile/UserData.h"
#include "screens/paytable/PayTableScreen.h"
#include "slotengine/betting/SlotMachineDataManager.h"

namespace {

using fuzz::Stage;

constexpr const char* kFiles[] = {"SymbolDefinition.json",   "SkinDefinition.json",
                                  "PaytableDefinition.json", "machineData.json",
                                  "piratequeens-hd.json",    "piratequeens_win-hd.json",
                                  "symbols-hd.json"};

// Several lines win, with a wild that spreads and two free-spin symbols that slow the last reels.
constexpr test::Window kBusyWindow{10, 10, 1, 0, 3, 1, 1, 9, 1, 1, 2, 2, 2, 2, 11};
constexpr int kPayTablePages = 3;
constexpr engine::Point kNextPageArrow{436, 160};

const fuzz::Documents& SoundFiles() {
    static const fuzz::Documents files = [] {
        fuzz::Documents read;
        for (const char* name : kFiles)
            read.Add(name, test::ReadFile(Stage::Shared().MachineFile(name)));
        return read;
    }();
    return files;
}

void Play(Stage& stage) {
    const int64_t least =
        slots::Player().GetTotalCoins() - Stage::Machine().betData().GetTotalBet();
    stage.PlaySpin(kBusyWindow);
    EXPECT_GE(slots::Player().GetTotalCoins(), least);

    stage.Show(engine::MakeRef<slots::PayTableScreen>());
    for (int page = 1; page < kPayTablePages; ++page) stage.game.Tap(kNextPageArrow);
}

}  // namespace

std::vector<std::string> fuzz::Seeds() { return SoundFiles().Pieces(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stage& stage = Stage::Shared();
    const fuzz::Documents::Texts files = SoundFiles().ChangedBy(fuzz::Text(data, size));
    if (files.empty()) return 0;

    for (const auto& [name, text] : files) test::WriteFile(stage.MachineFile(name), text);
    slots::Player().SetTotalCoins(50'000);
    if (stage.ShowMachine()) Play(stage);
    stage.Leave();
    return 0;
}
