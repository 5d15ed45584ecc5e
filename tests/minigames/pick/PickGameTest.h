/*
 * Gives the tests of the pick game their steps, from the payouts in the server's content to the
 * answer on the result. A round runs from the intro over a message to the levels, and a gem is
 * found by the payout it hides. Play waits before each pick until the level takes one, so no tap
 * falls into an animation.
 */
#pragma once

#include <algorithm>

#include "bridge/MiscAdapter.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"
#include "slotengine/machines/PlainMachineTest.h"

namespace test {

// Plays the pick game by touches, knowing what each gem hides.
class PickGameTest : public PlainMachineTest {
protected:
    // Stands for a token, which leads on to the next level; the stone's -1 ends the round.
    static constexpr int kToken = 0;
    static constexpr int kStone = -1;
    // On no gem.
    static constexpr engine::Point kNowhere{5, 315};

    template <typename Screen>
    static Screen& Top() {
        // The cast throws when another kind of screen is on top, so wait for the screen before
        // asking for it.
        return dynamic_cast<Screen&>(
            *tolvane::EngineUtils::GetInstance()->screenManager->TopScreen());
    }
    static slots::Minigame_LevelScreen& Level() { return Top<slots::Minigame_LevelScreen>(); }
    static int Score() { return tolvane::Misc().GetInteger("MiniGameScore", -1); }

    // The rows from level 1 on; the tokens pay 2 bets. With no screen open.
    void LogInWithPayouts(const std::vector<std::string>& payouts) {
        std::string rows;
        for (size_t i = 0; i < payouts.size(); ++i) {
            // The first row becomes level "1"; each later one is preceded by a comma.
            rows += std::string(i ? "," : "") + R"({"level": ")" + std::to_string(i + 1) +
                    R"(", "advanceTokenPayout": "2", "message": "Pick!", "payout": ")" +
                    payouts[i] + R"("})";
        }
        server.Edit("content.json", R"({"threelevelminigame": [)" + rows + "]}");
        LogInWith(kStart);
    }

    void OpenIntro(int64_t bet) {
        tolvane::PushScreen(slots::GameUtil::LoadMiniGame("another", bet));
    }

    void SkipIntroAndMessage() {
        game.Tap(kNowhere);
        CloseMessage();
    }

    void CloseMessage() {
        ASSERT_TRUE(game.UntilScreen("MinigameMessageScreen"));
        game.Tap(kNowhere);
    }

    void AwaitLevel(int level) {
        // The name is tested first, since Level() would throw while another screen is on top.
        ASSERT_TRUE(game.Until([=] {
            return desktop::DrivenGame::ScreenName() == "Minigame_LevelScreen" &&
                   Level().level() == level && Level().TakesPicks();
        }));
    }

    // Of a gem that is still there.
    static engine::Point PlaceOf(int payout) {
        // Gems and payouts match by index. Of several gems with the same payout, the first one
        // still whole is taken.
        for (size_t i = 0; i < Level().gems().size(); ++i) {
            const slots::PickGem& gem = Level().gems()[i];
            if (Level().payouts()[i] == payout && gem.IsWhole()) return gem.Centre();
        }
        ADD_FAILURE() << "no gem hides " << payout;
        return kNowhere;
    }

    void Play(int level, const std::vector<int>& picks) {
        for (const int payout : picks) {
            // A fatal failure leaves just the function it occurs in, so without this check the
            // picks would go on after a failed wait.
            ASSERT_NO_FATAL_FAILURE(AwaitLevel(level));
            game.Tap(PlaceOf(payout));
        }
    }

    void AcceptResult() {
        Answer(slots::kSwashbucklingResultPopUp, slots::SwashbucklingResultPopUp::kContinue);
    }
};

}  // namespace test
