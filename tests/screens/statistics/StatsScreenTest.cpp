/*
 * Checks the statistics screen and its achievements tab over an open machine: how it opens,
 * scrolls and closes, what it holds back while open and who may publish. The fixture prepares a
 * player with five achievements. Tests then enter by the trophy button, or through OpenFor when
 * they need a certain player's index.
 */
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/statistics/StatsScreen.h"
#include "support/MachineTest.h"

namespace slots {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Point kAchievementsButton{408, 305};
constexpr Point kStatisticsTab{174, 303};
constexpr Point kAchievementsTab{306, 303};
constexpr Point kClose{420, 292};
constexpr Point kPublish{100, 62};

class StatsScreenTest : public test::MachineTest {
protected:
    StatsScreenTest() {
        LogInWith(5000, /*xp=*/2200);
        for (const char* id : {"a_1", "a_3", "a_5", "a_17", "a_22"}) Player().SetAchievement(id);
        // Lets the writes finish before the flag is cleared and the machine opened, so that none
        // of them is still pending when a test begins.
        game.Until([] { return !Player().HasPendingWrites(); });
        Player().SetAchievementObtained(false);  // Or the machine would announce the last one.
        OpenMachine();
    }

    // The cast to a reference throws when another screen is on top, so a wrong screen fails the
    // test here.
    static StatScreenTab Tab() {
        auto* top = tolvane::EngineUtils::GetInstance()->screenManager->TopScreen();
        return dynamic_cast<StatsScreen&>(*top).tab();
    }

    void OpenFor(int index) {
        engine::MakeRef<StatsScreen>()->ShowStats(index);
        game.Wait();
        shellEvents.clear();
    }
};

TEST_F(StatsScreenTest, TheTrophyOpensEveryAchievementButTheSixteenth) {
    game.Tap(kAchievementsButton);
    EXPECT_EQ(Tab(), StatScreenTab::Achievements);
    // Runs one past the last achievement: a_23 has no use, and neither has a_16.
    for (int number = 1; number <= 23; ++number) {
        EXPECT_EQ(tolvane::TVETextureCache::GetUseCount("a_" + std::to_string(number)),
                  number == 16 || number == 23 ? 0 : 1)
            << number;
    }
    Shot("achievements");

    for (int drag = 0; drag < 4; ++drag) {
        game.Drag({240, 40}, {240, 240}, 5);
        if (drag == 0) Shot("achievements-scrolling");
        game.Wait(30);
    }
    Shot("achievements-end");

    game.Tap(kStatisticsTab);
    EXPECT_EQ(Tab(), StatScreenTab::Statistics);
    Shot("statistics");
    // Slides off the close button before letting go. The screen must stay open, or the tab tapped
    // next would not answer.
    game.Drag(kClose, kScreenCentre, 3);
    game.Tap(kAchievementsTab);
    EXPECT_EQ(Tab(), StatScreenTab::Achievements);
    game.Tap(kClose);
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");
}

TEST_F(StatsScreenTest, AnAchievementEarnedBehindItIsAnnouncedOnceItHasClosed) {
    game.Tap(kAchievementsButton);
    // Not among the five that the fixture sets, so it counts as newly earned. Its popup must wait
    // while this screen is open.
    Player().SetAchievement("a_2");
    game.Wait(10);
    EXPECT_EQ(tolvane::PopUpManager::GetInstance()->count(), 0);

    game.Tap(kClose);
    Answer(kAchievementUnlockedPopUp, AchievementUnlockedPopUp::kCollect);
    // The 5000 coins of the login and a reward of 1000.
    EXPECT_EQ(ServerCoins(), 6000);
}

TEST_F(StatsScreenTest, OnlyASocialPlayerPublishesAndOnlyTheirOwnStatistics) {
    const int own = Player().GetUserIndex();
    OpenFor(own);
    game.Tap(kPublish);
    EXPECT_THAT(Reported("social"), IsEmpty());
    // A guest gets a popup in place of publishing.
    EXPECT_TRUE(game.UntilPopUp(-1));
    game.Back();

    GameUtil::GetInstance()->SetFBLogin(true);
    // Any index but the player's own will do here, to show that being logged in is not enough.
    OpenFor(own + 1);
    game.Tap(kPublish);
    EXPECT_THAT(Reported("social"), IsEmpty());
    game.Back();

    Player().SetFirstName("Bartholomew");
    Player().SetUserID("100004567890123");
    Player().IncrementMaxWin(1'250'000);
    OpenFor(own);
    Shot("statistics-social");
    game.Tap(kAchievementsTab);
    game.Tap(kPublish);
    game.Tap(kStatisticsTab);
    game.Tap(kPublish);
    // Publish was tapped on both tabs, but a single report is expected, the one from the
    // statistics.
    EXPECT_THAT(Reported("social"), ElementsAre(HasSubstr("The captain's log")));
}

}  // namespace
}  // namespace slots
