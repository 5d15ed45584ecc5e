/*
 * Checks how the HUD turns experience into levels, rewards, unlocks and announcements, and when
 * its buttons answer. A small content table replaces the served one before the login, so that
 * thresholds and rewards are known. Level tests go through Reach and look at the player, the
 * server and the pop-up queue; button tests touch an open machine.
 */
#include <climits>

#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/PopUpID.h"
#include "screens/hud/HUD.h"
#include "support/MachineTest.h"

namespace slots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HUDTest : public test::MachineTest {
protected:
    HUDTest() {
        // Reaching a level pays the reward of the entry after it: level 2 pays the 20 of entry 3,
        // level 3 the 300 of entry 4. The last entry only bounds level 4, which is the highest
        // that can be reached. The edit must come before the login below.
        server.Edit("content.json", R"({
            "levels": [{"id": "1", "name": "", "xpRequired": "0", "rewardCoins": "0"},
                       {"id": "2", "name": "", "xpRequired": "200", "rewardCoins": "0"},
                       {"id": "3", "name": "", "xpRequired": "500", "rewardCoins": "20"},
                       {"id": "4", "name": "", "xpRequired": "900", "rewardCoins": "300"},
                       {"id": "5", "name": "", "xpRequired": "1500", "rewardCoins": "4000"}],
            "unlockMachine": [
                {"machine": "petsonboard", "level": "2", "coins": "0", "unlockState": "0"},
                {"machine": "piratequeens", "level": "3", "coins": "0", "unlockState": "0"}]})");
        LogInWith(0);
    }

    // Starts from whatever was reached before, so a jump can cross several levels in one call.
    void Reach(int xp) {
        Player().SetXP(xp);
        hud.CalculateProgress();
    }

    static std::vector<int> QueuedPopUps() {
        std::vector<int> ids;
        for (auto& popUp : tolvane::PopUpManager::GetInstance()->Queue()) {
            ids.push_back(popUp->GetPopUpID());
        }
        return ids;
    }

    HUD& hud = *HUD::GetInstance();
};

TEST_F(HUDTest, ShowsTheWayToTheNextLevelUpToAndPastTheTop) {
    struct Case {
        int xp, level, percent;
    };
    // Percentages are of the current level's span, cut to whole numbers: 199 of 200 gives 99, and
    // 350 gives (350 - 200) / (500 - 200), or 50. At the top the bar stays full, however large the
    // experience.
    for (auto [xp, level, percent] : {Case{0, 1, 0},
                                      {199, 1, 99},
                                      {200, 2, 0},
                                      {350, 2, 50},
                                      {900, 4, 0},
                                      {1500, 4, 100},
                                      {INT_MAX, 4, 100}}) {
        Reach(xp);
        EXPECT_EQ(Player().GetLevel(), level) << xp;
        EXPECT_EQ(hud.progress().percent, percent) << xp;
    }
}

TEST_F(HUDTest, TwoLevelsAtOncePayBothRewardsButUnlockAndAnnounceOnce) {
    Reach(500);
    // Both levels pay, 20 + 300, on a starting balance of 0.
    EXPECT_EQ(ServerCoins(), 320);
    // Level 3 would allow piratequeens too, but one announcement unlocks one machine.
    EXPECT_THAT(server.UnlockedMachines(), ElementsAre("petsonboard"));
    EXPECT_THAT(QueuedPopUps(), ElementsAre(kLevelUnlockedPopUp, kMachineUnlockSuccessPopUp));
}

TEST_F(HUDTest, ALevelGainedInTheMiddleOfAFeatureIsNotAnnounced) {
    // With a big win pending the reward is paid at once and the level simply goes unannounced.
    GameUtil::bigWinPending = true;
    Reach(200);
    EXPECT_EQ(Player().GetTotalCoins(), 20);
    EXPECT_FALSE(GameUtil::levelUpPending);

    GameUtil::bigWinPending = false;
    // Free spins hold the reward back instead: the balance stays at 20, the 300 wait in
    // deferredLevelRewards, and the level-up is marked as pending.
    hud.FreeSpinActive(true);
    Reach(500);
    EXPECT_EQ(Player().GetTotalCoins(), 20);
    EXPECT_EQ(GameUtil::deferredLevelRewards, 300);
    EXPECT_TRUE(GameUtil::levelUpPending);
    EXPECT_THAT(QueuedPopUps(), IsEmpty());
}

constexpr engine::Point kBuyButton{190, 305};

TEST_F(HUDTest, ItsButtonsAnswerOnlyWhileTheReelsAreAtRest) {
    Player().SetTotalCoins(1000);
    OpenMachine();
    // A losing window keeps a win from changing what follows the spin.
    ForceNextSpin(test::kLosingWindow);
    game.Tap(kSpinButton);
    game.Tap(kBuyButton);
    game.Tap(kHomeButton);
    // None of the taps made during the spin may take effect later, so the screen is checked only
    // once the reels have stopped.
    ASSERT_TRUE(UntilState(veltrano::MachineState::Idle));
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");

    game.Tap(kBuyButton);
    EXPECT_EQ(game.ScreenName(), "PurchaseDisabledPopUp");
}

TEST_F(HUDTest, AButtonPressedBeforeFreeSpinsAnswersOnlyAReleaseAfterThem) {
    OpenMachine();
    game.Press(kBuyButton);
    hud.FreeSpinActive(true);
    // The finger leaves the button and returns during the free spins. Neither the move nor the
    // release clears the press, which the last step relies on.
    game.Move(kBuyButton + engine::Offset{0, -100});
    game.Release(kBuyButton);
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");

    // Still pressed: the next touch to end on it opens the store.
    hud.FreeSpinActive(false);
    game.Press({240, 160});
    game.Release(kBuyButton);
    EXPECT_EQ(game.ScreenName(), "PurchaseDisabledPopUp");
}

}  // namespace
}  // namespace slots
