/*
 * Loads small JSON documents into the `GameData` singleton and checks how its queries read them,
 * above all where rows are missing, repeated or malformed. `LoadGameContent` supplies the tables
 * and `Configure` the server's configuration. Many answers also depend on the player's level,
 * balance or profile, or on the chosen machine, so a test sets these before it asks. Queries
 * differ in what they do without data: some throw `JsonError`, others fall back to a default.
 */
#include <gmock/gmock.h>

#include "Settings.h"
#include "bridge/MiscAdapter.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "server/GameServer.h"
#include "server/JsonText.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace {

using slots::GameData;
using slots::Player;
using test::LoadGameContent;
using testing::ElementsAre;
using TVEJson::JsonError;

class GameDataQueriesTest : public test::ShellTest {
protected:
    void Configure(const std::string& gameConfig) {
        // The text is pasted in unquoted, so it has to be a complete JSON object.
        game.GetGameConfigResponse(R"({"result":{"gameConfig":)" + gameConfig + "}}");
    }

    GameData& game = *GameData::GetInstance();
};

TEST_F(GameDataQueriesTest, WithoutItsDocumentAQueryThrowsOrGivesItsDefault) {
    // These three have no fallback, so a caller has to be ready for the exception until the
    // content has arrived.
    EXPECT_THROW(game.HasToShutDown(), JsonError);
    EXPECT_THROW(game.GetHourlyBonusAmount(), JsonError);
    EXPECT_THROW(game.defaultBetAmount(), JsonError);
    EXPECT_FALSE(game.HasToForceUpdate());
    EXPECT_FALSE(game.IsMaintenanceMode());
    EXPECT_EQ(game.GetWelcomeBonusAmount(), 10000);
    EXPECT_EQ(game.GetFacebookLink(), settings::kSocialPageUrl);
    EXPECT_EQ(game.GetOutOfCoinsPackID(), 7);
    EXPECT_EQ(game.GetMachineName(0), "");

    LoadGameContent(R"({"betamount": [], "betline": []})");
    // A table that is there but empty is treated like one that is missing.
    EXPECT_THROW(game.defaultBetAmount(), JsonError);
    EXPECT_THROW(game.GetMaxBetLine(), JsonError);
}

TEST_F(GameDataQueriesTest, ANoticeCountsOnlyWithItsTexts) {
    // Both flags are set here without their titles and messages, so neither notice counts.
    // `shutDown` needs no texts, and its "2" is read as true.
    Configure(R"({"maintanenceMode":1,"forceUpdate":1,"config":{"shutDown":"2"}})");
    EXPECT_TRUE(game.HasToShutDown());
    EXPECT_FALSE(game.IsMaintenanceMode());
    EXPECT_FALSE(game.HasToForceUpdate());

    Configure(R"({"maintanenceMode":1,"forceUpdate":1,"config":{"gaKey":"key",
        "maintenanceTitle":"a","maintenanceMessage":"b","maintenanceButtonTitle":"c",
        "forceUpdateTitle":"d","forceUpdateMessage":"e","forceUpdateButtonTitle":"f"}})");
    EXPECT_TRUE(game.IsMaintenanceMode());
    EXPECT_TRUE(game.HasToForceUpdate());
    // Each text is a different letter, so a getter that returned its neighbour's text would break
    // the sequence.
    EXPECT_EQ(game.GetMaintenanceModeTitle() + game.GetMaintenanceModeMsg() +
                  game.GetMaintenanceModeButton() + game.forceUpdateTitle +
                  game.forceUpdateMessage + game.forceUpdateButtonTitle,
              "abcdef");
    EXPECT_EQ(game.GetGoogleAnalyticsKey(), "key");
    // The key is also saved in the settings store, where it can be read without `GameData`.
    EXPECT_EQ(tolvane::Misc().GetString("gaKey", ""), "key");
}

TEST_F(GameDataQueriesTest, BetsStepThroughWhatTheLevelHasUnlockedAndDefaultByTheBalance) {
    LoadGameContent(R"({"betamount": [
        {"id":"1","coins":"100","unlockLevel":"1","coinRequired":"50"},
        {"id":"2","coins":"200","unlockLevel":"5","coinRequired":"1000"},
        {"id":"3","coins":"500","unlockLevel":"10","coinRequired":"2500000000"}]})");
    // Level 7 unlocks the bets of 100 and 200 but not 500, which needs level 10.
    Player().SetLevel(7);
    // From 200 the next bet is locked, so the step wraps to 100. The locked 500 and the unknown
    // 300 also lead back to 100.
    for (const auto& [from, to] : {std::pair{100, 200}, {200, 100}, {500, 100}, {300, 100}}) {
        EXPECT_EQ(game.GetBetAmount(from), to) << from;
    }
    EXPECT_EQ(game.GetDefaultBetAmount(), 100);
    // The second argument is the level. At 9 the third bet is still locked and the index stays at
    // 1, while at 10 it moves to 2. Unlike `GetBetAmount`, the index stops at either end instead
    // of wrapping.
    EXPECT_EQ(game.getNextBetIndex(1, 9), 1);
    EXPECT_EQ(game.getNextBetIndex(1, 10), 2);
    EXPECT_EQ(game.getNextBetIndex(2, 99), 2);
    EXPECT_EQ(game.getPrevBetIndex(0), 0);
    EXPECT_EQ(game.getIndexOfAmount(500), 2);
    // An unknown amount gives 0, which is also the index of the first bet.
    EXPECT_EQ(game.getIndexOfAmount(300), 0);

    const test::TestServer server;  // Hears of the millionaire's achievement.
    // The bet is the highest whose `coinRequired` the balance meets: 999 gives 100, and 1000 gives
    // 200. A balance below the first requirement still gets the first bet. The player is level 7
    // throughout, so 500 is offered by balance alone. The largest amounts do not fit in 32 bits.
    const std::pair<int64_t, int> defaults[] = {
        {0, 100}, {999, 100}, {1000, 200}, {2'400'000'000, 200}, {3'000'000'000, 500}};
    for (const auto& [balance, bet] : defaults) {
        Player().SetTotalCoins(balance);
        EXPECT_EQ(game.defaultBetAmount(), bet) << balance;
    }
}

TEST_F(GameDataQueriesTest, OnlyCyclingThroughTheLinesWraps) {
    LoadGameContent(R"({"betline": [
        {"id":"1","lines":"1"}, {"id":"2","lines":"5"}, {"id":"3","lines":"10"}]})");
    // Each row holds the lines now, then after cycling, adding and removing. From 10, cycling
    // wraps to 1 while adding stays at 10. A count of 7 is not in the table: cycling restarts at
    // 1, and the other two leave it as it is.
    const int cases[][4] = {{1, 5, 5, 1}, {5, 10, 10, 1}, {10, 1, 10, 5}, {7, 1, 7, 7}};
    for (const auto& [lines, cycled, more, fewer] : cases) {
        EXPECT_EQ(game.GetBetLines(lines), cycled);
        EXPECT_EQ(game.IncrementBetLines(lines), more);
        EXPECT_EQ(game.DecrementBetLines(lines), fewer);
    }
}

TEST_F(GameDataQueriesTest, APlayerPastTheLevelTableStaysAtTheMaximumLevel) {
    LoadGameContent(R"({"levels": [
        {"id":"1","xpRequired":"50","name":"Rat","rewardCoins":"10"},
        {"id":"2","xpRequired":"100","name":"Mate","rewardCoins":"20"},
        {"id":"3","xpRequired":"300","name":"End","rewardCoins":"30"}]})");
    // `xpRequired` is where a level begins, though anything below the first row is level 1 as
    // well. The last row only closes the table: at its 300 points `GetLevel` finds no level and
    // gives 0.
    for (const auto& [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 0}}) {
        EXPECT_EQ(game.GetLevel(xp), level) << xp;
    }
    EXPECT_EQ(game.GetLevelName(300), "Stowaway");
    // The player's own queries turn that 0 into the highest real level, 2, where `GetLevelName`
    // falls back to "Stowaway".
    EXPECT_EQ(game.GetPlayerLevel(300), 2);
    EXPECT_EQ(game.GetPlayerLevelName(300), "Mate");
    EXPECT_TRUE(game.IsLevelMax(2));
    EXPECT_EQ(game.GetLevelLimit(2), 100);
    EXPECT_EQ(game.GetLevelLimit(9), 0);
    // The reward for level 2 is read from the row after it, so level 3 has no row to read and
    // throws.
    EXPECT_EQ(game.GetRewardCoins(2), 30);
    EXPECT_THROW(game.GetRewardCoins(3), JsonError);
}

TEST_F(GameDataQueriesTest, TheSharedPaysLeaveAMachinesCellAloneWhereTheySayZero) {
    // Set before the content is loaded, because loading is what merges the shared pays into the
    // machine's table.
    game.setCustomPayTableValue(0, 0, 7);
    game.setCustomPayTableValue(0, 1, 7);
    game.setCustomPayTableValue(0, 4, 7);
    game.setCustomPayTableValue(11, 1, 7);
    LoadGameContent();
    // Of the cells set to 7, only the one at (0, 1) keeps it. The shared pays put 50 at (0, 4),
    // and (0, 0) and (11, 1) read 0 in spite of what was set.
    EXPECT_EQ(game.getPayTableValue(0, 0), 0);
    EXPECT_EQ(game.getPayTableValue(0, 1), 7);
    EXPECT_EQ(game.getPayTableValue(0, 4), 50);
    EXPECT_EQ(game.getPayTableValue(9, 4), 0);
    EXPECT_EQ(game.getPayTableValue(11, 1), 0);

    // The multipliers belong to a machine, so the same count gives 0 before one with free spins is
    // chosen.
    EXPECT_EQ(game.GetFreeSpinMultiplier(4), 0);
    slots::GameUtil::GetInstance()->SetMachineID("petsonboard");
    for (const auto& [count, multiplier] : {std::pair{2, 0}, {3, 2}, {4, 5}, {5, 10}, {6, 0}}) {
        EXPECT_EQ(game.GetFreeSpinMultiplier(count), multiplier);
    }
}

TEST_F(GameDataQueriesTest, OneBadFieldReadsAsItsNumberOrLeavesItsEntryOut) {
    // Starts from the complete pay table, so that only the two cells changed below can account for
    // a difference.
    const auto built = desktop::GameServer::BuiltContentFolder() + "/content.json";
    Json::Value pays = (*desktop::ParseJson(test::ReadFile(built)))["paytable128"];
    pays[0]["5x"] = Json::objectValue;
    pays[1]["4x"] = 40;
    Json::Value content = desktop::JsonObject({{"paytable128", pays}});
    content["unlockMachine"] = *desktop::ParseJson(R"([{"machine": "m", "level": "3"},
        {"machine": ["m"], "level": "9"}, {"level": "9"}, {"machine": "m", "level": 5}])");
    game.setCustomPayTableValue(0, 4, 7);
    LoadGameContent(desktop::WriteJson(content));

    // An object cannot be read as a number, so the machine's own 7 stays. The plain number 40 is
    // accepted where the table otherwise has texts. "5x" is column 4 and "4x" column 3.
    EXPECT_EQ(game.getPayTableValue(0, 4), 7);
    EXPECT_EQ(game.getPayTableValue(1, 3), 40);
    // The rows whose machine is a list or absent are left out, or 9 could have won. Of the two
    // good rows the later one counts, and its level may be a number.
    EXPECT_EQ(game.GetMachineUnlockingLevel("m"), 5);
}

TEST_F(GameDataQueriesTest, AFeedStoryIsFilledInForThePlayer) {
    LoadGameContent(R"({"achievements": [{"id":"a_1","feedId":"x"}, {"id":"a_2","feedId":"f"}],
        "feeds": [{"id":"f","name":"n","link":"l","picture":"/p.png","caption":"c",
                   "subtype1":"","subtype2":"","subtype3":"",
                   "description":"{player} {player} {hisORher} Level {0} {bigwincoins} coins {0} coins"},
                  {"id":"f","name":"later"}]})");
    // The story is filled in when it is asked for, so the player's details have to be set before
    // `GetFeed`.
    Player().SetFirstName("Ann");
    Player().SetGender("female");
    Player().SetLevel(12);
    Player().SetBigWinCoins(12500);
    tolvane::Misc().SaveInteger("MiniGameScore", 3400);

    const auto story = game.GetFeed("f");
    // The row has nine members, and the story carries eight of them.
    EXPECT_EQ(story->Count(), 8u);
    // Only the first {player} is replaced. The two {0} differ by place: the one after "Level"
    // takes the level, and the other takes the saved mini-game score. The big win gets commas, the
    // score does not.
    EXPECT_EQ(story->Value("description").text(),
              "Ann {player} her Level 12 12,500 coins 3400 coins");
    EXPECT_EQ(story->Value("picture").text(), "http://game.example.com/assets/p.png");
    EXPECT_EQ(game.GetFeed("unknown")->Count(), 0u);
    // Two rows share this id. The title comes from the later one, while the description above came
    // from the first.
    EXPECT_EQ(game.GetFeedTitle("f"), "later");
    // The story "x" that this achievement names does not exist, so no id is given.
    EXPECT_EQ(game.GetFeedIdForAchievement("a_1"), "");
    EXPECT_EQ(game.GetFeedIdForAchievement("a_2"), "f");
}

TEST_F(GameDataQueriesTest, BonusGameRowsAndUnlockRules) {
    LoadGameContent(R"({
        "threelevelminigame": [{"level":"1","payout":"100,,300","message":"a\\nb\\nc"}],
        "minigamevalues": [{"minigame":"1","chapter":"1","level":"1","totalBetAmount":"0"},
                           {"minigame":"1","chapter":"2","level":"1","totalBetAmount":"1"},
                           {"minigame":"1","chapter":"2","level":"1"}],
        "unlockMachine": [{"machine":"m","level":"3"}, {"machine":"m","level":"8"}]})");
    // The empty entry between the commas is kept, so later payouts do not move up a place.
    EXPECT_THAT(game.GetSplitMinigamePayouts(1), ElementsAre("100", "", "300"));
    EXPECT_THAT(game.GetSplitMinigamePayouts(2), ElementsAre());
    // After JSON decoding the message holds a backslash and an "n", not a line feed, and each such
    // pair becomes a space.
    EXPECT_EQ(game.GetSplitMinigameMessage(1), "a b c");
    EXPECT_THROW(game.GetIsTotalBetAmountForSplitMinigame(1), JsonError);
    // The matching row answers true although its value is "0", and chapter 3, which has no row,
    // answers false.
    EXPECT_TRUE(game.GetIsTotalBetAmountForMinigame(1, 1, 1));
    EXPECT_FALSE(game.GetIsTotalBetAmountForMinigame(1, 3, 1));
    // A later row for the same level has to have the member too.
    EXPECT_THROW(game.GetIsTotalBetAmountForMinigame(1, 2, 1), JsonError);
    // The later of two rows for a machine counts. A machine without a row gives 0.
    EXPECT_EQ(game.GetMachineUnlockingLevel("m"), 8);
    EXPECT_EQ(game.GetMachineUnlockingLevel("other"), 0);
}

TEST_F(GameDataQueriesTest, OffersGoByPlatformSpendingAndPackName) {
    LoadGameContent(R"({"SDKPlacements": [
        {"SDK":"s","placement":"p","monetizing factor":"2","android":"0"},
        {"SDK":"s","placement":"p","monetizing factor":"9","android":"1","oncePerSession":"1"}],
        "inAppPurchase": [{"packName":"Gold","price":"1"}, {"packName":"GOLD","price":"2"}],
        "genericPurchase": [{"id":"outOfCoin","packId":"4"}]})");
    bool oncePerSession = false;
    // The first row is switched off for Android, so the second decides, and also sets
    // `oncePerSession` through the reference.
    EXPECT_TRUE(game.ShouldShowPlacement("s", "p", oncePerSession));
    EXPECT_TRUE(oncePerSession);
    Player().segmentation().monetizationFactor = 2.5;
    // The same placement is refused once the player's spending factor is 2.5, so the answer can
    // change during a session.
    EXPECT_FALSE(game.ShouldShowPlacement("s", "p", oncePerSession));

    EXPECT_EQ(game.GetViralityWeightage("unknown"), -1);
    // This price ignores case and takes the later row, "GOLD", while the next query gives the
    // price of the row spelled "Gold".
    EXPECT_EQ(game.GetInAppPackPrice("Gold"), "2");
    EXPECT_EQ(game.GetDONPackPriceInDollars("Gold"), "1");
    // The result is one less than the `packId` of 4. Without such a row it would be the default,
    // 7.
    EXPECT_EQ(game.GetOutOfCoinsPackID(), 3);
}

}  // namespace
