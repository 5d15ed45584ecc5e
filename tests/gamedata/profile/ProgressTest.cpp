/*
 * Checks that coins, experience and achievements are neither lost nor counted twice when the
 * server stalls, fails or vanishes. Each test begins logged in with 1000 coins. Three kinds of
 * write matter: a report with absolute totals, a grant with an amount to add, and an upload of
 * totals left on the device. Typically a test holds up or breaks one kind, plays on behind it,
 * then releases the requests or restarts, and compares the game's balance with the server's.
 */
#include <random>

#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/ProfileTest.h"

namespace slots {
namespace {

using test::Fault;
using test::Settle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using tolvane::Misc;

// Only a spin report carries the platform, and only an upload the achievements with the coins.
constexpr char kReport[] = R"("android":)";
// Starts with the brace and quote that end the achievements' own JSON text. The match relies on
// fields being written in alphabetical order, with nothing between achievements_ and coins; in a
// report, "android" stands before the coins instead.
constexpr char kUpload[] = R"(}"}},"coins")";
constexpr char kGrant[] = "User.addCoin";
constexpr int kPatienceMilliseconds = 30'000;

class ProgressTest : public test::ProfileTest {
protected:
    ProgressTest() { LogInWith(1000); }

    void StallReportOf(int64_t gain) {
        server.Stall(kReport, 1);
        Spin(gain);
        // Once the server holds the report, whatever the test does next is sure to come behind it.
        ASSERT_TRUE(server.WaitForRequests(kReport));
    }
    void StallReadOfRecord() {
        // The login has already read the record, so the wait must be for one read more than there
        // were before.
        const size_t reads = server.Requests("User.getData").size();
        server.Stall("User.getData", 1);
        Player().GetUserData();
        ASSERT_TRUE(server.WaitForRequests("User.getData", reads + 1));
    }
    void Release() {
        server.Release();
        Settle();
    }
    void GoOffline() {
        server.Stop();
        shell.SetNetworkConnected(false);
    }
    // Leaves a win of 500 on the device and starts the next login.
    void StartUploadOfAWin(const std::function<void()>& sabotage) {
        GoOffline();
        Spin(500, 300);
        Player().SetAchievement("a_1");
        // Lets the report fail and its totals reach the device before the reset below drops the
        // profile from memory.
        Settle();
        UserData::ForceResetInstance();
        server.Start();
        shell.SetNetworkConnected(true);
        // Runs with the server up but before the login, so that the first upload already meets the
        // stall or fault.
        sabotage();
        // Without this, the notice from the constructor's login would end the wait below at once.
        // The wait ends when the profile is announced as ready, at which point the upload may
        // still be on its way.
        ready.texts.clear();
        Player().SetUserID(kUser);
        Player().GetUserData();
        test::DeliverUntil([&] { return !ready.texts.empty(); });
    }
};

TEST_F(ProgressTest, ASpinReportCarriesAllTotals) {
    Player().IncrementTotalFreeSpins(8);
    Player().IncrementBonusRounds(2);
    Spin(-200, 20);
    Settle();
    // The loss of 200 leaves maxWin at 0, and 1000 - 200 gives the 800 coins. The whole body is
    // compared, so a renamed, added or reordered field fails here.
    EXPECT_EQ(server.Requests(kReport).at(0).body,
              R"({"id":1,"jsonrpc":"2.0","method":"User.setData","params":["1000000001",{)"
              R"("android":{"Value":{"N":"1"}},"coins":{"Value":{"N":"800"}},)"
              R"("maxWin":{"Value":{"N":"0"}},"totalBonus":{"Value":{"N":"2"}},)"
              R"("totalFreespin":{"Value":{"N":"8"}},"totalSpin":{"Value":{"N":"1"}},)"
              R"("xp":{"Value":{"N":"20"}}}]})"
              "\n");
    // A report that the server acknowledged leaves no totals behind on the device.
    EXPECT_EQ(Saved("totalCoins"), "nothing");
}

TEST_F(ProgressTest, BehindABusyChannelTheNewestTotalsAndEveryGrantAndUnlockGoOut) {
    StallReportOf(1);
    Spin(2);
    Player().AddCoins(10);
    Player().UnlockMachine("first", 100);
    Spin(4);
    Player().AddCoins(5'000'000'000);
    Player().UnlockMachine("second", 200);
    Player().UnlockMachine("second", 200);
    Player().AddCoins(-20);
    EXPECT_TRUE(Player().HasPendingWrites());
    Release();

    // The spins add 1 + 2 + 4, the grants 10 + 5,000,000,000 - 20, and the unlocks take 100 + 200,
    // as the second unlock of the same machine is free: 1000 + 7 - 10 - 300 + 5,000,000,000.
    ExpectBalanceEverywhere(5'000'000'697);
    // The spins of 2 and 4 share one report behind the stalled one, because totals replace each
    // other. Grants are amounts, so none of the three may be merged away.
    EXPECT_THAT(server.Requests(kReport), SizeIs(2));
    EXPECT_THAT(server.Requests(kGrant), SizeIs(3));
    EXPECT_THAT(server.UnlockedMachines(), ElementsAre("first", "second"));
}

TEST_F(ProgressTest, TotalsDoNotOvertakeTheGrantThatTheyHold) {
    server.Stall(kGrant);
    Player().AddCoins(10);
    // The spin's total of 1011 already contains the grant. Sent first, it would set the server to
    // 1011, and the grant would then raise that to 1021.
    Spin(1);
    ASSERT_TRUE(server.WaitForRequests(kGrant));
    EXPECT_THAT(server.Requests(kReport), IsEmpty());
    Release();
    ExpectBalanceEverywhere(1011);
}

TEST_F(ProgressTest, APurgeFreesTheWritesBehindAndKeepsTheAbandonedTotals) {
    StallReportOf(1);
    Player().AddCoins(10);
    Player().PurgeUserDataConnections();
    // Only the stalled report is given up here, so the device holds its 1000 + 1. The grant behind
    // it still goes out, and the saved total then follows to 1011.
    EXPECT_EQ(Saved("totalCoins"), "1001");
    test::DeliverUntil([] { return !Player().HasPendingWrites(); });
    EXPECT_THAT(server.Requests(kGrant), SizeIs(1));
    EXPECT_EQ(Saved("totalCoins"), "1011");
}

TEST_F(ProgressTest, AReloginReadsTheRecordOnlyAfterTheWritesBeforeIt) {
    StallReportOf(1);
    Spin(2);
    Player().AddCoins(10);
    Player().ResetInstance();
    // The stalled report, the spin of 2 and the grant of 10 are all still unsent or unanswered. A
    // read that overtook them would bring back a balance below 1013.
    Player().GetUserData();
    Release();
    ExpectBalanceEverywhere(1013);
}

TEST_F(ProgressTest, AResetProfileSendsAndSavesNoZeros) {
    const size_t writes = server.Requests("User.setData").size();
    // With grants failing, the 5 coins added to the reset profile would have to be saved if they
    // counted. The balance of 1000 + 1 after the login shows that they do not.
    server.Break(kGrant, Fault::ServerError);
    Player().ResetInstance();
    Player().SetSpinResult();
    Player().SetAchievement("a_1");
    Player().SyncOfflineData();
    Player().AddCoins(5);
    Settle();
    EXPECT_THAT(server.Requests("User.setData"), SizeIs(writes));
    EXPECT_EQ(Saved("totalCoins"), "nothing");

    LogIn();
    Spin(1);
    Settle();
    ExpectBalanceEverywhere(1001);
}

TEST_F(ProgressTest, WritesThatFailAfterAResetAreSavedForThePlayerWhoMadeThem) {
    server.Stop();
    Spin(1);
    Player().AddCoins(10);
    Player().ResetInstance();
    // The player changes before Settle delivers the failures, so a save under the current player's
    // name would put the 11 coins in the wrong account.
    Player().SetUserID("somebody else");
    Settle();

    EXPECT_EQ(Misc().GetString("somebody else_totalCoins", "nothing"), "nothing");
    Restart();
    ExpectBalanceEverywhere(1011);
}

TEST_F(ProgressTest, AWriteThatTheServerDidNotStoreIsSavedAndNotResentForEver) {
    const test::Inbox lost(notification::kServerConnectionLost);
    for (const Fault fault : {Fault::Nonsense, Fault::RpcError, Fault::EmptyReply}) {
        server.Mend();
        server.Break("User.setData", fault);
        Spin(1);
        Settle();
        EXPECT_EQ(Saved("totalCoins"), std::to_string(Player().GetTotalCoins()));
    }
    // Each of the three spins is sent six times before it is given up, which makes 18 requests,
    // but the player hears of a lost connection once per spin.
    EXPECT_THAT(server.Requests(kReport), SizeIs(3 * 6));
    EXPECT_THAT(lost.texts, SizeIs(3));

    // The last fault of the loop is still in force, so this achievement is kept on the device but
    // not announced as obtained.
    Player().SetAchievement("a_1");
    Settle();
    EXPECT_FALSE(Player().IsAchievementObtained());
    EXPECT_EQ(Saved("achievements"), R"({"a_1":1})");
}

TEST_F(ProgressTest, OfflineAReportsOwnTotalsAreSavedAndUploadedAtTheNextLogin) {
    GoOffline();
    Player().IncrementTotalFreeSpins(8);
    Player().IncrementBonusRounds(2);
    Spin(500, 300);
    // This changes the balance after the report was made. What gets saved must be the report's own
    // 1500, not the 7.
    Player().SetTotalCoins(7);
    Settle();

    EXPECT_EQ(Misc().GetInteger("1000000001_xp", 0), 300);
    EXPECT_THAT((std::vector{Saved("totalCoins"), Saved("maxWins"), Saved("totalFreeSpins"),
                             Saved("totalSpin"), Saved("totalBonus"), Saved("achievements")}),
                ElementsAre("1500", "500", "8", "1", "2", "nothing"));
    Restart();
    ExpectBalanceEverywhere(1500);
    EXPECT_EQ(Player().GetLevel(), 2);
    EXPECT_EQ(Player().GetTotalFreeSpins(), 8);
    EXPECT_EQ(server.Field("totalBonus"), "2");
}

TEST_F(ProgressTest, WhatBringsNoExperienceIsUploadedTooButOnlyOnce) {
    server.Stop();
    Spin(-9, 0);
    Settle();
    Restart();
    ExpectBalanceEverywhere(991);

    server.Stop();
    Player().AddCoins(3000);
    Settle();
    Restart();
    ExpectBalanceEverywhere(3991);

    // The server is up, so the unlock goes through and leaves 3991 - 991. If the totals saved
    // earlier were uploaded again at the next login, the balance would jump back to 3991.
    Player().UnlockMachine("bought", 991);
    Settle();
    Restart();
    ExpectBalanceEverywhere(3000);
}

TEST_F(ProgressTest, AnUploadDoesNotUndoAGrantThatGotThroughMeanwhile) {
    // The report fails and leaves 1001 on the device, while the grant takes the server from 1000
    // to 1010. Uploading 1001 as it stands would undo the grant, so the upload must come to 1011.
    server.Break(kReport, Fault::ServerError);
    Spin(1);
    Player().AddCoins(10);
    Settle();
    Restart();
    ExpectBalanceEverywhere(1011);
}

TEST_F(ProgressTest, AnUploadKeepsTheRecordsAchievementsAndOutlastsItsUpgrade) {
    GoOffline();
    Player().SetAchievement("a_1");
    Spin(500);
    Settle();
    // This record holds nothing but an achievement, so the login also has to fill in its missing
    // fields. Their defaults must not replace the uploaded 1500 coins, and a_5 must be joined with
    // a_1.
    server.PlantRecord(R"({"achievements_": {"S": "{\"a_5\":1}"}})");
    Restart();

    ExpectBalanceEverywhere(1500);
    EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1,"a_5":1})");
    EXPECT_TRUE(Player().IsAchieved("a_1") && Player().IsAchieved("a_5"));
}

TEST_F(ProgressTest, PlayDuringASlowUploadIsKeptOnTopOfIt) {
    StartUploadOfAWin([&] { server.Stall(kUpload); });
    ASSERT_TRUE(server.WaitForRequests(kUpload));
    Player().AddCoins(10);
    Player().SetAchievement("a_2");
    Spin(1);
    Release();

    // The upload brings 1500, and the grant of 10 and the spin of 1 come on top. The experience
    // adds up the same way, 300 + 1.
    ExpectBalanceEverywhere(1511);
    EXPECT_EQ(server.Field("xp"), "301");
    EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1,"a_2":1})");
}

TEST_F(ProgressTest, QuittingDuringAnUploadKeepsBothItAndThePlayOnTop) {
    StartUploadOfAWin([&] { server.Break(kUpload, Fault::Refuse); });
    Player().SetAchievement("a_2");
    Spin(1);
    Player().AddCoins(10);
    // Saves while neither the upload nor the play after it has been acknowledged. Both have to be
    // in what the device keeps, or the restart would miss the win of 500 or the later 11.
    Player().SavePendingWrites();
    Restart();

    ExpectBalanceEverywhere(1511);
    EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1,"a_2":1})");
}

TEST_F(ProgressTest, AReloginDuringAnUploadKeepsBothItAndThePlayOnTop) {
    StartUploadOfAWin([&] { server.Stall(kUpload); });
    ASSERT_TRUE(server.WaitForRequests(kUpload));
    Player().SetAchievement("a_2");
    Spin(1);
    Player().ResetInstance();
    Player().GetUserData();
    Release();

    // The reset paid the rewards of both achievements, whose popups nobody collected.
    ExpectBalanceEverywhere(1501 + 2000);
    EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1,"a_2":1})");
}

TEST_F(ProgressTest, AfterAFailedUploadPlayGoesOnFromTheSavedTotals) {
    // The fault matches uploads alone, so the report of the next spin can get through with 1500 +
    // 1.
    StartUploadOfAWin([&] { server.Break(kUpload, Fault::ServerError); });
    Settle();
    Spin(1);
    Settle();
    ExpectBalanceEverywhere(1501);
}

TEST_F(ProgressTest, AnEchoIsReadAsFarAsItGoes) {
    StartUploadOfAWin([&] {
        // This echo gives a total of 1 spin but leaves out other totals, such as maxWin. The coins
        // are still taken from it, while the spin count stays at 0.
        server.ReplyWith(kUpload, R"({"result": {"achievements_": {"Value": {"S": "{}"}},
            "xp": {"Value": {"N": "300"}}, "coins": {"Value": {"N": "1500"}},
            "totalSpin": {"Value": {"N": "1"}}}})");
    });
    Settle();
    EXPECT_EQ(Player().GetTotalCoins(), 1500);
    EXPECT_EQ(Player().GetTotalSpins(), 0);
}

TEST_F(ProgressTest, QuittingWhileTheServerHangsLosesNothing) {
    StallReportOf(1);
    Spin(2);
    Player().AddCoins(10);
    Player().SavePendingWrites();
    Restart();
    ExpectBalanceEverywhere(1013);
}

TEST_F(ProgressTest, AReportAnsweredWhileQuittingDoesNotVouchForTheGrantBehindIt) {
    StallReportOf(1);
    Player().AddCoins(10);
    Player().SavePendingWrites();
    // The report is answered after the save, while the grant behind it is refused. If that answer
    // cleared what was saved, the grant would be gone and the restart would find 1001.
    server.Break(kGrant, Fault::Refuse);
    server.Release();
    engine::Thread::WaitForAll(kPatienceMilliseconds);
    tolvane::TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    Restart();
    ExpectBalanceEverywhere(1011);
}

TEST_F(ProgressTest, NoCoinIsLostWhileTheServerComesAndGoes) {
    // The fixed seed repeats the same 250 steps in each run, so a failure can be reproduced. The
    // balance is kept by hand next to the game's own.
    std::mt19937 random(4);
    int64_t balance = 1000;
    for (int step = 0; step < 250; ++step) {
        const int amount = static_cast<int>(random() % 100);
        switch (random() % 10) {
            case 0: server.Break("", Fault::Nonsense); break;
            case 1: server.Mend(); break;
            case 2: shell.SetNetworkConnected(amount % 2); break;
            case 3:
                if (amount % 3 == 0) {
                    // With no Settle, this read falls among writes that may still be under way.
                    Player().GetUserData();
                } else {
                    Settle();
                }
                break;
            case 4:
                Settle();
                // Restart mends the server and restores the network, so from here the balance has
                // to match exactly, whatever went wrong before.
                Restart();
                ExpectBalanceEverywhere(balance);
                break;
            case 5:
            case 6:
                Player().AddCoins(amount);
                balance += amount;
                break;
            default: Spin(amount - 50, amount % 2); balance += amount - 50;
        }
    }
}

// Each way of gaining coins, made while the record is on its way, in a first login and a relogin.
TEST_F(ProgressTest, PlayWhileTheRecordIsReadIsKeptOnTopOfItAndReported) {
    // Gives each unlock a new machine name, because unlocking the same machine again costs nothing
    // and the check for a change in coins would fail.
    int unlocks = 0;
    const std::pair<const char*, std::function<void()>> gains[] = {
        {"a grant", [] { Player().AddCoins(10); }},
        {"the hourly bonus", [] { hourly_bonus::Collect(); }},
        {"a spin", [] { Spin(25, 40); }},
        {"the pick game's score",
         [] {
             Player().SetTotalCoins(Player().GetTotalCoins() + 30);
             Player().SetSpinResult();
         }},
        {"an unlock", [&] { Player().UnlockMachine("bought" + std::to_string(++unlocks), 100); }},
    };
    for (const bool relogin : {false, true}) {
        for (const auto& [name, gain] : gains) {
            SCOPED_TRACE(std::string(name) + (relogin ? " in a relogin" : " in a first login"));
            const Totals record{.xp = Player().GetXP(), .totalCoins = Player().GetTotalCoins()};
            if (relogin) {
                Player().ResetInstance();
            } else {
                UserData::ForceResetInstance();
                Player().SetUserID(kUser);
            }
            StallReadOfRecord();
            // Taken after the reset, so that the gain is measured from what the profile holds
            // during the read. That gain must then end up on top of the record's totals.
            const Totals before{.xp = Player().GetXP(), .totalCoins = Player().GetTotalCoins()};
            gain();
            const int64_t coins = Player().GetTotalCoins() - before.totalCoins;
            const int xp = Player().GetXP() - before.xp;
            // A gain that changes nothing, such as a bonus that is not due, would let the checks
            // below pass without testing anything.
            ASSERT_NE(coins, 0);
            Release();

            ExpectBalanceEverywhere(record.totalCoins + coins);
            EXPECT_EQ(Player().GetXP(), record.xp + xp);
            EXPECT_EQ(server.Field("xp"), std::to_string(record.xp + xp));
            server.Mend();
        }
    }
}

TEST_F(ProgressTest, AReloginWhileTheRecordIsReadKeepsThePlayOfBoth) {
    StallReadOfRecord();
    Player().AddCoins(10);
    Player().SetAchievement("a_1");
    Player().ResetInstance();
    Player().GetUserData();
    Player().AddCoins(20);
    Release();
    // The reset paid the reward of the achievement, whose popup nobody collected.
    ExpectBalanceEverywhere(1030 + 1000);
    EXPECT_TRUE(Player().IsAchieved("a_1"));
    EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1})");
}

TEST_F(ProgressTest, ANewRecordsWelcomeBonusDoesNotUndoAGrantMadeWhileItWasRead) {
    // An empty record gets a welcome balance of 20,000. The grant of 10 was made before that
    // balance was known and must be added to it, not overwritten by it.
    server.PlantRecord("{}", "newcomer");
    Player().ResetInstance();
    Player().SetUserID("newcomer");
    StallReadOfRecord();
    Player().AddCoins(10);
    Release();
    EXPECT_EQ(Player().GetTotalCoins(), 20'010);
    EXPECT_EQ(server.Field("coins", "newcomer"), "20010");
}

TEST_F(ProgressTest, WhatTheRecordHoldsIsNotPlayedOnTopOfItAgain) {
    server.Break("User.getData", Fault::Nonsense, 1);
    Player().GetUserData();
    Settle();
    // The failed read leaves no record to count from, but this grant reaches the server. The next
    // read already contains it, and counting it again would give 998.
    Player().AddCoins(-1);
    Settle();
    Player().GetUserData();
    Settle();
    ExpectBalanceEverywhere(999);

    // The spins of 2 and 2 come before the read and the 4 after it: 999 + 8 = 1007.
    StallReportOf(2);
    Spin(2);
    Player().GetUserData();
    Spin(4);
    Release();
    ExpectBalanceEverywhere(1007);

    GoOffline();
    // These 100 coins wait on the device while the reports of 8 and 16 are made online: 1007 + 124
    // = 1131. The upload below then adds its win of 500.
    Spin(100);
    Settle();
    server.Start();
    shell.SetNetworkConnected(true);
    StallReportOf(8);
    Player().GetUserData();
    Spin(16);
    Release();
    ExpectBalanceEverywhere(1131);

    StartUploadOfAWin([&] { server.Stall(kUpload); });
    ASSERT_TRUE(server.WaitForRequests(kUpload));
    Player().GetUserData();
    Release();
    ExpectBalanceEverywhere(1631);
}

TEST_F(ProgressTest, AnAchievementWhileTheRecordIsReadJoinsTheRecordsOwn) {
    server.PlantRecord(R"({"achievements_": {"S": "{\"a_5\":1}"}})");
    UserData::ForceResetInstance();
    Player().SetUserID(kUser);
    StallReadOfRecord();
    Player().SetAchievement("a_1");
    Release();

    // The text is compared, so order counts: the record's own achievement comes first and the new
    // one follows.
    EXPECT_EQ(server.Field("achievements_"), R"({"a_5":1,"a_1":1})");
    EXPECT_TRUE(Player().IsAchieved("a_5") && Player().IsAchieved("a_1"));
}

TEST_F(ProgressTest, AchievementsComeFromTheMillionAndEveryTenthLevelOnce) {
    // One coin short of the million, and an empty achievement name: neither may cause a write.
    Player().SetTotalCoins(999'999);
    Player().SetAchievement("");
    EXPECT_FALSE(Player().HasPendingWrites());

    Player().SetLevel(9);
    // The step from 9 to 10 earns a_17, and the step to 11 earns nothing.
    Player().IncrimentLevel();
    Player().IncrimentLevel();
    Player().SetTotalCoins(1'000'000);
    Settle();
    EXPECT_EQ(server.Field("achievements_"), R"({"a_17":1,"a_22":1})");
    EXPECT_EQ(Player().GetObtainedAchievement(), "a_22");
    EXPECT_TRUE(Player().IsAchievementObtained());

    Player().SetAchievement("a_17");
    // The million has been rewarded already, so passing it again writes nothing. The grant below
    // would overflow, and the balance stays at its maximum instead.
    Player().SetTotalCoins(INT64_MAX);
    EXPECT_FALSE(Player().HasPendingWrites());
    Player().AddCoins(1);
    EXPECT_EQ(Player().GetTotalCoins(), INT64_MAX);
}

}  // namespace
}  // namespace slots
