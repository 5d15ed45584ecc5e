/*
 * Checks the pop-ups that hand out rewards: the unlocked achievement and the result of a bonus
 * round. The achievement tests collect repeatedly under changing login and free-spin states and
 * count the stories published. The bonus tests first put the round's static flags and the balance
 * in place, then end the pop-up in different ways and expect the same final state from each.
 */
#include <algorithm>

#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/notices/QuitPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"
#include "screens/hud/HUD.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

class Achievement : public test::PopUpTest {
protected:
    void ShowAchievement(const std::string& id) {
        const auto popUp = engine::MakeRef<AchievementUnlockedPopUp>();
        popUp->setAchievement(id);
        Show(popUp);
    }

    // Shell answers have to be delivered after the tap, before the reported actions are counted.
    // Other social actions, such as a login, are left out by the prefix.
    int StoriesAfterCollecting() {
        EXPECT_EQ(TapButton(AchievementUnlockedPopUp::kCollect), 1);
        DeliverShellAnswers();
        return std::ranges::count_if(Reported("social"), [](const std::string& action) {
            return action.starts_with("feed story");
        });
    }
};

TEST_F(Achievement, IsPublishedOnlyByASocialPlayerOutsideFreeSpins) {
    WriteSocialProfile();
    // A session with the adapter is not enough by itself: until the login flag in GameUtil is set,
    // collecting publishes nothing.
    veltrano::VTFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
    DeliverShellAnswers();
    ShowAchievement("a_6");
    Shot("achievement");
    EXPECT_EQ(StoriesAfterCollecting(), 0);

    GameUtil::GetInstance()->SetFBLogin(true);
    HUD::GetInstance()->FreeSpinActive(true);
    EXPECT_EQ(StoriesAfterCollecting(), 0);

    HUD::GetInstance()->FreeSpinActive(false);
    // Both earlier counts were 0, so this 1 is the story of the third tap.
    EXPECT_EQ(StoriesAfterCollecting(), 1);
}

TEST_F(Achievement, EveryOneInTheContentHasItsPicture) {
    ASSERT_EQ(GameData::GetInstance()->GetAchievementCount(), 23);
    for (int number = 1; number <= 22; ++number) {
        ShowAchievement("a_" + std::to_string(number));
        queue.removePopUp();
    }
    // A picture that fails to load leaves a MissingAsset line, so one check after the loop covers
    // all that were shown.
    EXPECT_THAT(log.Lines(engine::LogLevel::MissingAsset), testing::IsEmpty());
}

class BonusResult : public test::PopUpTest {
protected:
    using Result = SwashbucklingResultPopUp;

    // The win is in the balance before the pop-up appears; the saved score only tells the pop-up
    // about it. Clearing coinsChanged here means that finding it true later proves that the
    // round's end set it.
    void WinInBonusRound(int coins) {
        GameUtil::bonusRoundActive = GameUtil::isMiniGameActive = true;
        GameUtil::coinsChanged = false;
        tolvane::Misc().SaveInteger("MiniGameScore", coins);
        Player().SetTotalCoins(Player().GetTotalCoins() + coins);
    }

    void ExpectRoundOverWith(const std::string& balance) {
        EXPECT_FALSE(GameUtil::bonusRoundActive);
        EXPECT_FALSE(GameUtil::isMiniGameActive);
        EXPECT_TRUE(GameUtil::coinsChanged);
        // The balance reaches the server by a pending write, so reading the field earlier could
        // give the old one.
        game.Until([] { return !Player().HasPendingWrites(); });
        EXPECT_EQ(server.Field("coins"), balance);
    }
};

TEST_F(BonusResult, EndsTheRoundAndReportsTheWinHoweverItGoes) {
    WinInBonusRound(3400);
    // Holding a reference keeps the pop-up alive after it leaves the queue, so the round must end
    // without waiting for its destruction.
    const auto stillHeld = Raise<Result>(Result::kCompleted);
    Shot("bonus-completed");
    EXPECT_EQ(TapAt(kCorner), PopUp::kNoButton);
    EXPECT_TRUE(GameUtil::bonusRoundActive);
    EXPECT_EQ(TapButton(Result::kContinue), 1);
    EXPECT_EQ(queue.count(), 0);
    // The player starts with 10000, and balances add up through the test: 13400, then 140000 after
    // 126600 more, then 140005.
    ExpectRoundOverWith("13400");

    WinInBonusRound(126'600);
    Raise<Result>(Result::kGameOver);
    Shot("bonus-game-over");
    queue.removePopUp();  // As the back key does.
    ExpectRoundOverWith("140000");

    WinInBonusRound(5);
    // Fills the queue until it refuses a pop-up. The result is then refused as well, yet the round
    // must still end.
    while (tolvane::RaisePopUp(engine::MakeRef<QuitPopUp>())) {
    }
    EXPECT_FALSE(tolvane::RaisePopUp(engine::MakeRef<Result>(Result::kGameOver)));
    ExpectRoundOverWith("140005");
}

TEST_F(BonusResult, ShareAsksAGuestToLogInAndPublishesNothingItself) {
    Raise<Result>(Result::kGameOver);
    EXPECT_EQ(TapButton(Result::kShare), 2);
    EXPECT_EQ(queue.getCurrentPopUp(), kFBLoginPopUp);
    queue.removePopUp();

    GameUtil::GetInstance()->SetFBLogin(true);
    Raise<Result>(Result::kGameOver);
    EXPECT_EQ(TapButton(Result::kShare), 2);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_THAT(Reported("social"), testing::IsEmpty());
}

}  // namespace
}  // namespace slots
