/*
 * Opens the real game window on a virtual X display and lets xdotool act as the person at mouse
 * and keyboard, then checks the touches that reached a screen. The Escape key ends the run: the
 * screen answers it with a quit event, which makes Run return.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "host/WindowedGame.h"
#include "support/Process.h"
#include "support/Spies.h"
#include "support/TemporaryFolder.h"

namespace desktop {
namespace {

// Closes the window on the back key.
class ClosingScreen : public test::SpyScreen {
public:
    using SpyScreen::SpyScreen;

    void Update(int64_t) override {}
    void Draw() override {}
    void HandleBackButton() override {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
};

TEST(RealWindow, ShrinksToTheScreenAndTakesClicksAndKeys) {
    // Xvfb picks a free display and writes its number to descriptor 1, from which ReadLine takes
    // it once the display is ready.
    test::Process display({"Xvfb", "-displayfd", "1", "-screen", "0", "1136x640x24"});
    setenv("DISPLAY", (":" + display.ReadLine()).c_str(), /*overwrite=*/1);
    setenv("SDL_VIDEODRIVER", "x11", /*overwrite=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    const test::TemporaryFolder data;
    test::Calls calls;

    // Twice the display's 1136x640 in each direction, so the window has to shrink.
    WindowedGame game({.dataFolder = data.path(), .width = 2272, .height = 1280});
    auto& screens = *tolvane::EngineUtils::GetInstance()->screenManager;
    screens.RemoveAllScreens();
    screens.AddScreen(engine::MakeRef<ClosingScreen>("top", calls));

    // The design area begins 88 pixels in, at two pixels to a point.
    test::Process person({"xdotool", "mousemove", "288", "540", "mousedown", "1", "mousemove",
                          "888", "40", "mouseup", "1", "key", "Escape"});
    game.Run();

    EXPECT_THAT(calls.Take(),
                testing::IsSupersetOf({"top touch 100 50", "top move 400 300", "top end 400 300"}));
    screens.RemoveAllScreens();
}

}  // namespace
}  // namespace desktop
