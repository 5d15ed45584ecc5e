// The content that the game ships with: it answers every question, and sets a pleasant pace.

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class GameContentTest : public test::ShellTest {
protected:
    GameContentTest() { test::LoadGameContent(); }

    slots::GameData& game = *slots::GameData::GetInstance();
};

TEST_F(GameContentTest, ANewPlayerMakesProgressAtOnce) {
    // The balance goes first, because `defaultBetAmount` depends on it.
    slots::Player().SetTotalCoins(game.GetWelcomeBonusAmount());
    const int totalBet = game.defaultBetAmount() * game.GetDefaultBetLine();
    const auto spinsToReach = [&](int level) {
        // Counts a tenth of the total bet as the progress of one spin. With a total bet of 200, a
        // limit of 300 takes 300 / 20 = 15 spins. A total bet below 10 would divide by zero.
        return game.GetLevelLimit(level) / (totalBet / 10);
    };

    EXPECT_GE(game.GetWelcomeBonusAmount() / totalBet, 75);
    EXPECT_LE(spinsToReach(2), 20);
    EXPECT_EQ(game.GetMachineUnlockingLevel("petsonboard"), 1);
    EXPECT_LE(spinsToReach(game.GetMachineUnlockingLevel("piratequeens")), 150);
    // Enough for a hundred spins at the smallest bet on all lines.
    EXPECT_GE(game.GetHourlyBonusAmount(), 100 * game.GetMinBetAmount() * game.GetMaxBetLine());
}

TEST_F(GameContentTest, EveryLevelCanBeReachedAndPays) {
    ASSERT_EQ(game.GetMaxLevel(), 50);
    for (int level = 2; level <= 50; ++level) {
        // One point short of a limit is still the level before, and the limit itself is the new
        // level. At 50 this needs a further row in the table, since reaching the last row's limit
        // reads as level 0.
        EXPECT_EQ(game.GetLevel(game.GetLevelLimit(level) - 1), level - 1);
        EXPECT_EQ(game.GetLevel(game.GetLevelLimit(level)), level);
        EXPECT_GT(game.GetRewardCoins(level), game.GetRewardCoins(level - 1));
    }
}

TEST_F(GameContentTest, ThePickGameAlwaysEndsAndPaysTwelveToTwentyBets) {
    // The chance that a player reaches the level at hand. Each level adds its expected payout
    // weighted by this chance, so `average` ends as the expected payout of a whole game.
    double chanceToGetHere = 1;
    double average = 0;
    for (int level = 1; level <= 3; ++level) {
        int coins = 0, tokens = 0, stones = 0;
        for (const std::string& gem : game.GetSplitMinigamePayouts(level)) {
            // A positive number is a coin gem, 0 a token that leads to the next level, and -1 a
            // stone that ends the game.
            const int value = engine::ToInt(gem);
            coins += std::max(value, 0);
            tokens += value == 0;
            stones += value == -1;
        }
        // Without a token the next level could not be reached. It also keeps the divisor below
        // from being zero.
        ASSERT_GT(tokens, 0);
        // A coin gem is picked when it comes before all that end the level.
        average += chanceToGetHere * coins / (tokens + stones + 1);
        // Only the first gem that ends the level matters, and it is a token in proportion to their
        // number. With coin gems of 2 and 4, one token and two stones, the level adds 6 / 4 = 1.5
        // times the chance to get here, and a third of the players go on.
        chanceToGetHere *= double(tokens) / (tokens + stones);
        // Added after the chance is reduced, since only those who found a token are paid for it.
        average += chanceToGetHere * game.GetSplitMinigameAdvanceTokenPayout(level);
    }
    // The fourth level has a single prize, with no gems to weigh against each other.
    average += chanceToGetHere * engine::ToInt(game.GetSplitMinigamePayouts(4).at(0));
    EXPECT_THAT(average, testing::AllOf(testing::Ge(12), testing::Le(20)));
    EXPECT_TRUE(game.GetIsTotalBetAmountForMinigame(1, 1, 1));
}

TEST_F(GameContentTest, EveryStoryThatTheGameTellsIsThereAndFilledIn) {
    std::vector<std::string> stories{"f_1", "f_2", "f_25", "f_26", "f_30"};
    for (int number = 1; number <= 22; ++number) {
        stories.push_back(game.GetFeedIdForAchievement(engine::Format("a_%d", number)));
    }
    for (const std::string& id : stories) {
        // "Guest" shows that the player's name was put in, and a brace left over would be a
        // placeholder that nothing filled.
        EXPECT_THAT(game.GetFeed(id)->Value("description").text(),
                    testing::AllOf(HasSubstr("Guest"), Not(HasSubstr("{"))))
            << id;
    }
}

TEST_F(GameContentTest, TheOtherTablesAreComplete) {
    EXPECT_EQ(game.GetScratcherValues().size(), 4u);
    EXPECT_EQ(game.GetFreeSpinValues().size(), 3u);
    EXPECT_EQ(game.GetBonusPayoutValue().size(), 4u);
    EXPECT_EQ(game.GetReelStripValues().size(), 5u);
    EXPECT_EQ(game.parseCustomerMailData().size(), 4u);
    EXPECT_GE(game.GetInAppCoinPacks().size(), 9u);
    EXPECT_GT(game.GetIncentiveAmount("share"), 0);
    EXPECT_FALSE(game.showLikeAfterBigWin());
    // A weight that is not in the content reads as -1, so none of the five may be missing.
    EXPECT_THAT(
        (std::array{game.GetCoinPurchaseMonetizationWeightage(), game.GetInviteViralityWeightage(),
                    game.GetPublishViralityWeightage(), game.GetLogGameActivityWeightage(),
                    game.GetPlaySessionActivityWeightage()}),
        Not(Contains(-1)));
}

}  // namespace
