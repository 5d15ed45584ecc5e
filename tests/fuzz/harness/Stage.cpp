/*
 * Runs one game through many inputs. Starting it logs a player in, records the server's replies
 * and installs a machine. A target then shows screens or plays spins, while the frames run inside
 * the waits on `game`. Leave() clears the display and Reset() drops the game's data, but the
 * recorded replies and the kept textures last as long as the stage.
 */
#include "fuzz/harness/Stage.h"

#include "engine/files/FileUtils.h"
#include "engine/files/ZipReader.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "fuzz/harness/Target.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/channel/ServerCall.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/PopUpID.h"
#include "popups/celebrations/BigWinPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace fuzz {
namespace {

using namespace slots;
using tolvane::PopUps;
using veltrano::MachineState;

constexpr const char* kMethods[] = {"GameData.getGameConfig",
                                    "GameData.getGameData",
                                    "GameData.getGameDataVersion",
                                    "GameData.getMachineConfig",
                                    "User.getCrossPromo",
                                    "User.getData",
                                    "User.getWorlds",
                                    "User.requestBonusTime",
                                    "User.getDailyBrimhaulTime",
                                    "User.resetDailyBrimhaulTime",
                                    "SlotMachines.doBonusSpinCall"};

constexpr const char* kMachineTextures[] = {"piratequeens", "piratequeens_win", "symbols"};

constexpr int kSettlingFrames = 20;
constexpr int kLongestSpinFrames = 3600;

void GiveAnswer(int popUpID, int result) {
    PopUps().getDelegator()->PopUpCallback(popUpID, result);
}

// Turns an entry such as "assets/symbols-hd.png" into "symbols", the name that the texture cache
// is asked for. The last hyphen is the one of "-hd.png", so hyphens earlier in a name survive.
std::vector<std::string> PackagedTextureNames() {
    constexpr std::string_view kFolder = "assets/";
    std::vector<std::string> names;
    engine::ZipReader package;
    package.Open(engine::FileUtils::PackagePath());
    for (bool more = package.GoToFirstEntry(); more; more = package.GoToNextEntry()) {
        const std::string file = package.EntryName().value().substr(kFolder.size());
        if (file.ends_with("-hd.png")) names.push_back(file.substr(0, file.rfind('-')));
    }
    return names;
}

}  // namespace

Stage& Stage::Shared() {
    static Stage stage;
    return stage;
}

Stage::Stage() {
    WatchLog();
    server.StopRecording();
    LogInWith(/*coins=*/50'000, /*xp=*/290);
    // The player has to be logged in by now, and RecordReplies() below puts the user's ID into its
    // requests.
    Player().UnlockMachine("petsonboard", /*cost=*/0);
    game.Wait(2);
    RecordReplies();

    InstallMachine(kMachine);
    // Only enters the name with an empty use. KeepLoadedTextures() fills it in once the game has
    // loaded the texture.
    for (const std::string& name : PackagedTextureNames()) keptTextures_[name];
    for (const char* name : kMachineTextures) keptTextures_[MachineFile(name)];
}

void Stage::RecordReplies() {
    ServerCall call("recording");
    for (const char* method : kMethods) {
        // The callback refers to this pass's `method`, so the reply has to arrive during the wait
        // below, before the loop moves on.
        call.Send(RequestText(method, {Player().GetUserID(), "lobby"}),
                  [&](const std::string& reply) { replies_.Add(method, reply); });
        game.Wait();
    }
}

std::string Stage::MachineFile(const std::string& name) const {
    // The inner parentheses make a std::string first, as two character arrays cannot be added.
    return InDocuments(kMachine + ("/" + name));
}

// Decoding them again for each input would take most of its time.
void Stage::KeepLoadedTextures() {
    for (auto& [name, use] : keptTextures_) {
        // Asks the cache first, so that no texture is loaded merely to be kept.
        if (tolvane::TVETextureCache::GetTextureWithName(name)) use = tolvane::TextureUse(name);
    }
}

// The order matters: a running transition ends first, and the textures are taken while the screens
// still use them. The shell's events go last, so those of the final frame are dropped too.
void Stage::Leave() {
    game.Until([] { return !desktop::DrivenGame::InTransition(); });
    KeepLoadedTextures();
    ClearScreens();
    while (PopUps().count() > 0) PopUps().removePopUp();
    game.Wait();
    shellEvents.clear();
}

void Stage::Reset() {
    server.Mend();
    UserData::ForceResetInstance();
    GameData::ForceResetInstance();
    GameUtil::GetInstance()->ResetAllGameData();
}

void Stage::Show(engine::Ref<tolvane::TVEGameScreen> screen) {
    tolvane::PushScreen(std::move(screen));
    game.Wait();
}

bool Stage::ShowMachine() {
    GameUtil::GetInstance()->SetMachineID(kMachine);
    tolvane::PushScreen(engine::MakeRef<GamePlayScreen>());
    // Checked before any frame runs. The screen stays on the stack even then, until Leave() takes
    // it away.
    if (!Machine().IsInPlay()) return false;
    game.Wait();
    return true;
}

void Stage::PlaySpin(const test::Window& window) {
    // Popups are answered at each check, since one that waits can keep the machine from becoming
    // idle.
    const auto isReady = [this] {
        AnswerPopUps();
        return Machine().state() == MachineState::Idle;
    };
    if (!game.Until(isReady, kSettlingFrames)) return;
    // The window has to be set before the button starts the spin that will show it.
    ForceNextSpin(window);
    // Not by a touch: the skin may have put the button anywhere.
    static_cast<veltrano::GenericSlotMachine&>(Machine()).SpinButtonAction();
    Machine().reels().QuickStopRequested();
    // When the button started no spin, the state is not Spinning and the wait ends at once. The
    // limit of 3600 frames turns reels that never stop into a failure instead of a hang.
    EXPECT_TRUE(
        game.Until([] { return Machine().state() != MachineState::Spinning; }, kLongestSpinFrames))
        << "the reels never stop";
    // Gives the popups that the result brings time to appear before they are answered.
    game.Wait(2);
    AnswerPopUps();
}

void Stage::AnswerPopUps() {
    // Handles at most as many popups as were waiting at the start, so answers that open new ones
    // cannot keep the loop going. The second condition is for an answer that takes away more than
    // one.
    for (int left = PopUps().count(); left > 0 && PopUps().count() > 0; --left) {
        // Lets the popup be drawn before it is answered.
        game.Wait();
        switch (const int popUpID = PopUps().getCurrentPopUp()) {
            case kBigWinPopUp: GiveAnswer(popUpID, BigWinPopUp::kCollect); break;
            case kFreeSpinPopUp: GiveAnswer(popUpID, FreeSpinPopUp::kBegin); break;
            case kLevelUnlockedPopUp: GiveAnswer(popUpID, LevelUnlockedPopUp::kCollect); break;
            case kAchievementUnlockedPopUp:
                GiveAnswer(popUpID, AchievementUnlockedPopUp::kCollect);
                break;
            // Other popups are closed without an answer.
            default: PopUps().removePopUp();
        }
    }
}

}  // namespace fuzz
