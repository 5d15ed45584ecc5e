/*
 * Checks that coins and achievement rewards still owed when a game ends are paid exactly once.
 * Restart and ResetInstance stand for the two ways a game can end, and the balance is then
 * compared with what was owed. The amounts are kept per player and per source.
 */
#include "gamedata/profile/ProfileTest.h"

namespace slots {
namespace {

using test::Settle;
using testing::ElementsAre;
using testing::IsEmpty;
using Source = OwedToPlayer::Source;

// A game that ends without warning leaves only the device's store and the server behind.
class OwedTest : public test::ProfileTest {
protected:
    OwedTest() { LogInWith(1000); }
};

TEST_F(OwedTest, WhatAnEndedGameOwedIsPaidOnceAtTheNextLogin) {
    const OwedToPlayer owed = Player().Owed();
    owed.Set(Source::HeldWins, 500);
    owed.Set(Source::HeldWins, 2000);  // The purse grew.
    owed.Set(Source::Stake, 300);
    owed.Set(Source::BonusScore, 40);
    owed.Set(Source::LevelRewards, 5);
    OwedToPlayer("someone else").Set(Source::HeldWins, 7);

    Restart();
    // Set replaces the amount of its source, so 2000 + 300 + 40 + 5 are owed. The 7 belongs to
    // another player.
    ExpectBalanceEverywhere(1000 + 2345);
    EXPECT_EQ(Player().Owed().Coins(), 0);
    Restart();
    ExpectBalanceEverywhere(1000 + 2345);
}

TEST_F(OwedTest, AnAchievementPaysItsRewardOnceHoweverOftenItIsCollected) {
    Player().SetAchievement("a_3");
    Settle();
    Restart();
    EXPECT_THAT(Player().Owed().Achievements(), ElementsAre("a_3"));

    Player().CollectAchievementReward("a_3");
    Player().CollectAchievementReward("a_3");
    Player().CollectAchievementReward("a_4");  // Never obtained.
    Settle();
    // One reward of 1000 on top of 1000: neither the repeated collection nor a_4 pays.
    ExpectBalanceEverywhere(2000);
    Restart();
    EXPECT_THAT(Player().Owed().Achievements(), IsEmpty());
    ExpectBalanceEverywhere(2000);
}

TEST_F(OwedTest, AnAchievementCollectedBeforeTheServerStoredItIsNotAnnouncedAgain) {
    // Holds back the write, so that the reward is collected before the server has confirmed the
    // achievement.
    server.Stall("achievements_", 1);
    Player().SetAchievement("a_3");
    ASSERT_TRUE(server.WaitForRequests("achievements_"));
    Player().CollectAchievementReward("a_3");
    server.Release();
    Settle();

    EXPECT_FALSE(Player().IsAchievementObtained());
    ExpectBalanceEverywhere(2000);
}

TEST_F(OwedTest, AnAchievementWhoseGrantNeverReachedTheServerIsGrantedAgain) {
    server.Stop();
    shell.SetNetworkConnected(false);
    Player().SetAchievement("a_3");
    Settle();

    Restart();
    // The restart sends the grant that was kept on the device, and the reward is still open for
    // collection.
    EXPECT_EQ(server.Field("achievements_"), R"({"a_3":1})");
    EXPECT_THAT(Player().Owed().Achievements(), ElementsAre("a_3"));
    Player().CollectAchievementReward("a_3");
    Settle();
    ExpectBalanceEverywhere(2000);
}

// The next login may be another player's, who must not be shown this one's achievements.
TEST_F(OwedTest, AResetPaysTheRewardsThatTheLoginStillOwes) {
    Player().SetAchievement("a_3");
    Settle();
    Player().ResetInstance();
    Settle();
    EXPECT_EQ(server.Field("coins"), "2000");

    // The reset has already paid, so this login finds nothing owed and adds nothing.
    LogIn();
    EXPECT_THAT(Player().Owed().Achievements(), IsEmpty());
    ExpectBalanceEverywhere(2000);
}

}  // namespace
}  // namespace slots
