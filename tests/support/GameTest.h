#pragma once

#include <json/value.h>

#include <functional>
#include <string>

#include "framework/screen/TVEGameScreen.h"
#include "host/DrivenGame.h"
#include "support/LogRecorder.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace test {

// Comes first among the bases, so that the clock is set before anything reads it.
struct DrivenProcess {
    DrivenProcess();
};

// Runs a test inside the whole game: real shell, GL and server, moved frame by frame by `game`.
// The game has been launched but has not drawn a frame. A missing asset, a GL error or an
// exception that escapes into the frame loop fails the test.
//
// With VIROD_SHOTS set to a folder, `Shot` saves pictures there, at VIROD_SIZE (1136x640).
class GameTest : private DrivenProcess, public ShellTest {
protected:
    // A test that reads pixels needs the whole picture.
    explicit GameTest(desktop::DrivenGame::Picture picture = desktop::DrivenGame::Picture::OnePixel,
                      int width = 960, int height = 640);
    ~GameTest() override;

    // Takes every screen off the stack, for a test that starts somewhere else than the splash.
    void ClearScreens();
    // Clears the screens and logs the first guest in, as the loading screen would but at once.
    void LogIn();
    // The same for a returning player with that balance and experience.
    void LogInWith(int64_t coins, int xp = 0);
    // Goes there through the transition.
    void Open(engine::Ref<tolvane::TVEGameScreen> screen);

    void Shot(const std::string& name);

    // Before the login: changes the list of machines that the server offers.
    void EditCatalogue(const std::function<void(Json::Value& machines)>& edit);

    LogRecorder log;
    TestServer server;
    desktop::DrivenGame game;
    // For a test that leaves something out on purpose.
    bool assetsMayBeMissing = false;
};

}  // namespace test
