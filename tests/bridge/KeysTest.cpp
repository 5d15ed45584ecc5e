/*
 * Checks when the shell's keys reach the top screen: home during the key press itself, back only
 * once queued work is delivered.
 */
#include "framework/screen/TVEScreenManager.h"
#include "support/ShellTest.h"

namespace tolvane {
namespace {

struct KeyCounter : TVEGameScreen {
    void HandleBackButton() override { ++backs; }
    void HandleHomeButton() override { ++homes; }

    int backs = 0;
    int homes = 0;
};

using Keys = test::ShellTest;

TEST_F(Keys, HomeActsAtOnceAndBackInTheNextFrame) {
    const auto screen = engine::MakeRef<KeyCounter>();
    PushScreen(screen);

    shell.PressHome();
    shell.PressBack();
    EXPECT_EQ(screen->homes, 1);
    // The back press is still queued at this point, although it was made before the check.
    EXPECT_EQ(screen->backs, 0);
    DeliverShellAnswers();
    EXPECT_EQ(screen->backs, 1);
}

}  // namespace
}  // namespace tolvane
