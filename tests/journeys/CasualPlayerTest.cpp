/*
 * Plays the game through taps, as a player would, and answers whatever comes up until the machine
 * waits for the next spin. PlaySpin starts a spin and hands over to PlayOn, which handles one
 * thing per step, lets the game go on and checks whether it has come to rest.
 */
#include "journeys/CasualPlayerTest.h"

#include <map>

#include "framework/screen/PopUpManager.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/intros/FreeSpinPopUp.h"
#include "popups/intros/SwashbucklingPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"
#include "popups/unlock/MachinePopUp.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "support/PopUpTest.h"

namespace test {
namespace {

using namespace slots;
using desktop::DrivenGame;
using veltrano::MachineState;

// News of a spin may come a few frames after the machine has gone idle.
constexpr int kQuietFrames = 5;
constexpr engine::Point kOnNoButton{10, 160};

// The other popups go on a tap anywhere.
const std::map<int, int> kAnswers{
    {kLevelUnlockedPopUp, LevelUnlockedPopUp::kCollect},
    {kFreeSpinPopUp, FreeSpinPopUp::kBegin},
    {kSwashbucklingPopUp, SwashbucklingPopUp::kReady},
    {kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect},
    {kSwashbucklingResultPopUp, SwashbucklingResultPopUp::kContinue},
    {kMachineUnlockSuccessPopUp, MachinePopUp::kClose},
};

int FrontPopUp() { return tolvane::PopUpManager::GetInstance()->getCurrentPopUp(); }

}  // namespace

void CasualPlayerTest::PlaySpin() {
    game.Tap(kSpinButton);
    ASSERT_EQ(Machine().state(), MachineState::Spinning) << DrivenGame::State();
    PlayOn();
}

void CasualPlayerTest::PlaySpin(const Window& window) {
    ForceNextSpin(window);
    PlaySpin();
}

void CasualPlayerTest::PlayOn() {
    // One frame that is not idle sets the count back to 0, so the five quiet frames must come in a
    // row.
    for (int quiet = 0, steps = 0; quiet < kQuietFrames; ++steps) {
        ASSERT_LT(steps, DrivenGame::kPatienceFrames) << "stuck: " << DrivenGame::State();
        DealWithWhatIsShown();
        game.Wait();
        quiet = AwaitsSpin() ? quiet + 1 : 0;
    }
}

bool CasualPlayerTest::AwaitsSpin() {
    return DrivenGame::ScreenName() == "GamePlayScreen" && FrontPopUp() == -1 &&
           Machine().state() == MachineState::Idle;
}

void CasualPlayerTest::DealWithWhatIsShown() {
    if (const int popUp = FrontPopUp(); popUp != -1) {
        // The popup may be current before it can take a tap, so wait for it first.
        ASSERT_TRUE(game.UntilPopUp(popUp));
        game.Tap(kAnswers.contains(popUp) ? PlaceOfButton(kAnswers.at(popUp)) : kOnNoButton);
    } else if (DrivenGame::ScreenName() != "GamePlayScreen") {
        // The pick game: taps stray over the screen until they meet a gem.
        ++picks_;
        // The remainders are taken in whole numbers and keep x within 20 to 459 and y within 20 to
        // 269. The first tap lands at (117, 81), the second at (214, 142).
        game.Tap({20.f + picks_ * 97 % 440, 20.f + picks_ * 61 % 250});
    } else if (Machine().state() == MachineState::Spinning) {
        Machine().reels().QuickStopRequested();
    }
}

}  // namespace test
