/*
 * Checks the panel at the foot of the lobby: the hourly bonus with its bar and countdown, and the
 * friends part that can be pulled up. Time is set relative to the last bonus, so the tests can
 * stand on either side of the hour. Payments are compared with the player's balance and with what
 * the server and shell were told. The tiles and selector rows are built directly, outside the
 * panel.
 */
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "gamedata/profile/HourlyBonus.h"
#include "screens/lobby/LeaderBoard.h"
#include "screens/lobby/LobbyTest.h"
#include "screens/lobby/friends/LevelProgressionTiles.h"
#include "screens/lobby/friends/MFSListItem.h"

namespace {

using namespace slots;
using engine::Clock;
using testing::ElementsAre;

class BottomPanel : public test::LobbyTest {
protected:
    // Has to match the amount in the served content, because the tests add it to the starting
    // balance.
    static constexpr int64_t kBonus = 3000;

    BottomPanel() {
        LogInWith(kCoins);
        VisitAndClosePopUps();
    }

    // To the start of that second, so that a few frames stay within it.
    static void SetSecondsSinceBonus(int64_t seconds) {
        // Counts from the last recorded bonus, so calling it after a collection measures from that
        // collection.
        Clock::SetSeconds(GameUtil::GetInstance()->getLastBonusTime() + seconds);
    }
};

TEST_F(BottomPanel, TheBonusIsPaidOnceAnHourAndTheServerIsTold) {
    shellEvents.clear();
    game.Tap(kCollectButton);
    // The second tap falls within the new hour and must add nothing: 10000 + 3000 makes the 13000
    // on the server.
    game.Tap(kCollectButton);
    game.Wait(50);
    Shot("lobby-collected");
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + kBonus);
    EXPECT_EQ(server.Field("coins"), "13000");
    EXPECT_EQ(server.Requests("User.resetBonusTime").size(), 1u);
    EXPECT_THAT(Reported("reminder"), ElementsAre("3600"));

    // Exactly 3600 seconds is still too early; the bonus is due from 3601.
    SetSecondsSinceBonus(3600);
    game.Tap(kCollectButton);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + kBonus);

    tolvane::Misc().SaveBoolean("notificationEnabled", false);
    SetSecondsSinceBonus(3601);
    // Neither a touch that slides onto the button nor one that slides off it collects, although
    // the bonus is due.
    game.Drag({430, 80}, kCollectButton, /*frames=*/2);
    game.Drag(kCollectButton, {430, 80}, /*frames=*/2);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + kBonus);
    game.Tap(kCollectButton);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + 2 * kBonus);
    // The second payment adds no reminder, as notifications were switched off before it.
    EXPECT_THAT(Reported("reminder"), ElementsAre("3600"));
}

TEST_F(BottomPanel, ABonusWithoutAnAmountKeepsTheHourUntilContentNamesOne) {
    // Nothing is paid and the hour does not restart, so the bonus remains ready and the same tap
    // works once an amount is there.
    test::LoadGameContent(R"({"hourlyBonus": null})");
    game.Tap(kCollectButton);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins);
    EXPECT_TRUE(hourly_bonus::IsReady());
    EXPECT_TRUE(server.Requests("User.resetBonusTime").empty());
    EXPECT_TRUE(log.Contains("The hourly bonus has no amount"));

    test::LoadGameContent(R"({"hourlyBonus": [{"coins": "3000"}]})");
    game.Tap(kCollectButton);
    EXPECT_EQ(Player().GetTotalCoins(), kCoins + kBonus);
    EXPECT_FALSE(hourly_bonus::IsReady());
}

TEST_F(BottomPanel, TheBarAndTheCountdownFollowTheHour) {
    game.Tap(kCollectButton);
    game.Wait(100);
    // The percentage is rounded up: 3564 of 3600 seconds is exactly 99, one second more already
    // shows 100, and 1320 gives 36.7, shown as 37. The countdown is the rest of the hour, here 36
    // seconds at 3564.
    const std::tuple<int, int, const char*> moments[] = {
        {1, 1, "59:59"}, {3564, 99, "00:36"}, {3565, 100, "00:35"}, {1320, 37, "38:00"}};
    for (const auto& [seconds, percent, countdown] : moments) {
        SetSecondsSinceBonus(seconds);
        EXPECT_EQ(LeaderBoard::CalculateBonusTimePercentage(), percent);
        EXPECT_EQ(hourly_bonus::Countdown("%M:%S"), countdown);
    }
    game.Wait();
    Shot("lobby-waiting");
}

TEST_F(BottomPanel, TheBarGrowsFromItsLeftEndAndNeverBeyondEmptyOrFull) {
    const Picture& bar = Lobby().panel().bar();
    const float leftEnd = bar.GetX();
    // A clock set back two hours gives an empty bar, a whole day a full one, so the scale stays
    // between 0 and 1.
    const std::pair<int, float> moments[] = {{-7200, 0}, {1800, 0.5f}, {86'400, 1}};
    for (const auto& [seconds, filled] : moments) {
        SetSecondsSinceBonus(seconds);
        // The bar takes up the new time with the next frame.
        game.Wait();
        EXPECT_EQ(bar.GetXScale(), filled) << seconds;
        EXPECT_EQ(bar.GetX(), leftEnd);
    }
}

TEST_F(BottomPanel, PulledUpItTakesTheTouchesAndLetsAGuestConnect) {
    LeaderBoard& panel = Lobby().panel();
    panel.SetStatus(true);
    // Pulling up takes ten frames; after nine the panel is not yet active.
    game.Wait(9);
    EXPECT_FALSE(panel.IsActive());
    game.Wait();
    Shot("lobby-friends");
    game.Tap({370, 200});
    // The camera has not moved, so the touch stopped at the panel instead of reaching the cards.
    EXPECT_EQ(Settle(), 0);
    ASSERT_TRUE(panel.IsActive());

    GameUtil::GetInstance()->SetFBLogin(true);
    // The same spot closes the panel once the player counts as logged in.
    game.Tap({370, 200});
    EXPECT_FALSE(panel.IsActive());

    GameUtil::GetInstance()->SetFBLogin(false);
    panel.SetStatus(true);
    game.Wait(10);
    game.Tap({430, 33});
    EXPECT_TRUE(game.UntilScreen("LoadingScreen"));
}

TEST_F(BottomPanel, FriendsAreGroupedByLevelAndATappedGroupSpreadsForAWhile) {
    UserData::Friends friends;
    // Ten friends share level 12 and one, at index 1, has level 3. A tile lists at most nine by
    // index, so index 10 is missing from the list below.
    for (const int level : {12, 3, 12, 12, 12, 12, 12, 12, 12, 12, 12}) {
        friends.push_back(engine::MakeRef<FriendsData>());
        friends.back()->SetLevel(level);
        friends.back()->SetPlaceHolder();
    }
    LevelProgressionTiles path(friends);
    ASSERT_EQ(path.tiles().size(), 2u);
    const LevelTile& low = path.tiles()[0];
    const LevelTile& high = path.tiles()[1];
    EXPECT_EQ(low.position(), (Point{314, 188}));
    EXPECT_EQ(high.position(), (Point{417, 188}));
    EXPECT_THAT(high.friends(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9));

    path.HandleTouchEndAtX(314, 188);
    // Six points off the tile's position in both directions still hits it, and choosing it
    // deselects the other.
    path.HandleTouchEndAtX(423, 182);
    EXPECT_FALSE(low.IsSelected());
    // The group spreads within 13 frames, stays open for 180 more and folds up in another 13.
    for (const auto& [frames, scale] : {std::pair{13, 1}, {180, 1}, {13, 0}}) {
        for (int i = 0; i < frames; ++i) path.Update();
        path.Draw();
        EXPECT_EQ(high.gridScale(), scale);
    }
}

TEST_F(BottomPanel, ARowOfTheFriendSelectorCutsALongName) {
    EXPECT_EQ(MFSListItem("Bartholomew Jack", kScreenCentre).name(), "Bartholomew Jack");
    MFSListItem row("Bartholomew Roberts", kScreenCentre);
    // Sixteen characters fit, as the name above shows; a longer one keeps its first sixteen and
    // gains two dots.
    EXPECT_EQ(row.name(), "Bartholomew Robe..");

    // Drawn, so that a frame or font that it lacks fails the test.
    row.SetSelected(true);
    row.Draw();
}

}  // namespace
