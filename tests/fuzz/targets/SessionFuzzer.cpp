// A short visit to a server that answers as the input's changes to `Documents` say: the login, the
// lobby with its bonuses, two spins and a pick. No exception reaches the frame loop, and
// playing never takes the balance below zero.

#include "framework/screen/PopUpManager.h"
#include "framework/services/json/JsonError.h"
#include "fuzz/harness/Stage.h"
#include "fuzz/harness/Target.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "minigames/pick/PickRules.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"
#include "popups/betting/BetEditPopUp.h"
#include "popups/bonus/HourlyBonusPopUp.h"
#include "popups/bonus/WelcomeBonusPopUp.h"
#include "screens/lobby/LobbyScreen.h"
#include "slotengine/betting/SlotMachineDataManager.h"

namespace {

using namespace slots;
using engine::MakeRef;
using fuzz::Stage;

constexpr int kPickFrames = 16;

// False where the loading screen would give up.
bool LogIn(Stage& stage) {
    try {
        stage.LogIn();
    } catch (const TVEJson::JsonError&) {
        return false;
    }
    GameData::GetInstance()->GetCrossPromo();
    GameData::GetInstance()->DoBonusSpinCall("lobby");
    Player().GetHourlyBonusData();
    stage.game.Wait(2);
    return true;
}

void VisitLobby(Stage& stage) {
    stage.Show(MakeRef<LobbyScreen>());
    stage.AnswerPopUps();
    tolvane::RaisePopUp(MakeRef<WelcomeBonusPopUp>());
    tolvane::RaisePopUp(MakeRef<HourlyBonusPopUp>());
    stage.AnswerPopUps();
    hourly_bonus::Collect();
    stage.Show(MakeRef<MiniGame_ScratchGame>(/*isFree=*/true));
    stage.Leave();
}

void ChangeBet() {
    for (const int editor : {kBetAmountEditPopUp, kBetLinesEditPopUp}) {
        for (const int arrow : {BetEditPopUp::kUp, BetEditPopUp::kDown}) {
            Stage::Machine().PopUpCallback(editor, arrow);
        }
    }
    Stage::Machine().betData().SetMaxBetForCurrentBetAmount();
    EXPECT_GT(Stage::Machine().betData().GetTotalBet(), 0);
}

void PlayMachine(Stage& stage) {
    if (stage.ShowMachine()) {
        ChangeBet();
        stage.PlaySpin(test::kBigWinWindow);
        stage.PlaySpin(test::kFreeSpinsWindow);
    }
    stage.Leave();
}

// The last level, whose token also wins the treasure.
void PickAGem(Stage& stage) {
    MiniGameProgress::StartRound();
    MiniGameProgress::SetBet(200);
    const auto level = MakeRef<Minigame_LevelScreen>(/*chapter=*/1, pick_rules::kLevels);
    stage.Show(level);
    if (!level->gems().empty()) stage.game.Tap(level->gems().front().Centre());
    stage.game.Wait(kPickFrames);
    MiniGameProgress::PayOut();
}

}  // namespace

std::vector<std::string> fuzz::Seeds() { return Stage::Shared().replies().Pieces(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stage& stage = Stage::Shared();
    const fuzz::Documents::Texts replies = stage.replies().ChangedBy(fuzz::Text(data, size));
    if (replies.empty()) return 0;

    stage.Reset();
    for (const auto& [method, reply] : replies) stage.server.ReplyWith('"' + method + '"', reply);
    if (LogIn(stage)) {
        const int64_t debt = std::min<int64_t>(Player().GetTotalCoins(), 0);
        VisitLobby(stage);
        PlayMachine(stage);
        PickAGem(stage);
        EXPECT_GE(Player().GetTotalCoins(), debt);
    }
    stage.Leave();
    return 0;
}
