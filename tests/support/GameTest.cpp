/*
 * Runs the whole game for one test: sets the process up, starts the game, logs a player in and, on
 * the way out, fails the test for problems left behind. `LogIn` asks the server in rounds and lets
 * frames pass between them, because later steps use what earlier replies brought. `LogInWith` only
 * plants a player first, and `Open` continues from whatever screens the login left.
 */
#include "support/GameTest.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace test {

using desktop::DrivenGame;

namespace {

const char* ShotsFolder() { return std::getenv("VIROD_SHOTS"); }

// Asking for shots turns a one-pixel game into a whole picture of another size. A test that asked
// for the whole picture itself keeps its own size, since the pixel positions it reads depend on
// that.
DrivenGame StartGame(desktop::JavaShell& shell, DrivenGame::Picture picture, int width,
                     int height) {
    if (ShotsFolder() && picture == DrivenGame::Picture::OnePixel) {
        const char* size = std::getenv("VIROD_SIZE");
        // A number that does not parse leaves the caller's value in place.
        std::sscanf(size ? size : "1136x640", "%dx%d", &width, &height);
        picture = DrivenGame::Picture::Whole;
    }
    return {shell, width, height, picture};
}

}  // namespace

DrivenProcess::DrivenProcess() {
    DrivenGame::PrepareProcess(/*seed=*/0);
    // A value already in the environment wins.
    setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);  // Tests already run side by side.
}

GameTest::GameTest(DrivenGame::Picture picture, int width, int height)
    : game(StartGame(shell, picture, width, height)) {}

GameTest::~GameTest() {
    // The game, server and log are still alive here; they are destroyed after this body, the game
    // first and the log last.
    server.Release();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(log.Contains("Uncaught exception"));
    if (!assetsMayBeMissing) {
        EXPECT_THAT(log.Lines(engine::LogLevel::MissingAsset), testing::IsEmpty());
    }
}

void GameTest::ClearScreens() {
    tolvane::EngineUtils::GetInstance()->screenManager->RemoveAllScreens();
}

void GameTest::LogIn() {
    ClearScreens();
    slots::GameData& data = *slots::GameData::GetInstance();
    slots::UserData& player = slots::Player();
    slots::GameUtil::GetInstance()->SetDeviceID(tolvane::Misc().GetDeviceID());

    // A frame waits for what was requested before it, and delivers the replies.
    data.GetGameConfig();
    data.GetGameData();
    player.GetUniqueUserIDFromServer();
    // The unique ID has to be there before it is stored and becomes the user ID below.
    game.Wait(2);
    tolvane::Misc().SaveString(stored_key::kUniqueGameID, player.getUniqueGameID());
    player.SetUserID(player.getUniqueGameID());
    data.SetPayTableValues();
    data.SetAchievementCount();
    data.GetMachineConfig();
    player.GetUserData();
    game.Wait(2);
    player.GetUnlockedMachines();
    data.GetDailyBrimhaulServerTime();
    game.Wait(2);
}

void GameTest::LogInWith(int64_t coins, int xp) {
    // Planted before the login, which is what fetches the player's data.
    server.PlantPlayer(coins, xp);
    LogIn();
}

void GameTest::Open(engine::Ref<tolvane::TVEGameScreen> screen) {
    tolvane::TransitionTo(std::move(screen));
    ASSERT_TRUE(game.Until([] { return !DrivenGame::InTransition(); }));
}

void GameTest::Shot(const std::string& name) {
    if (!ShotsFolder()) return;
    std::filesystem::create_directories(ShotsFolder());
    EXPECT_TRUE(game.surface().SavePng(std::string(ShotsFolder()) + "/" + name + ".png"));
}

void GameTest::EditCatalogue(const std::function<void(Json::Value& machines)>& edit) {
    const auto built = desktop::JavaShell::BuiltPackage().parent_path() / "server/catalogue.json";
    // Starts from the built catalogue each time, not from what an earlier call gave the server.
    Json::Value catalogue = *slots::ParseJson(ReadFile(built));
    edit(catalogue["machines"]);
    server.Edit("catalogue.json", catalogue.toStyledString());
}

}  // namespace test
