/*
 * Checks how a player's account is identified, linked to a social account and kept in step with
 * the server, along with the smaller reports sent about the player. The tests act through Player()
 * and GameUtil, let Settle finish the traffic, and compare the requests, the server's record and
 * the local state. Several of them stall or stop the server, or leave out Settle, to bring about a
 * certain order of events. Inbox collects the notifications that a call is expected to post.
 */
#include <json/writer.h>

#include "bridge/VTFacebookAdapter.h"
#include "engine/core/String.h"
#include "engine/system/NotificationCenter.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVENumber.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/ProfileTest.h"
#include "gamedata/profile/UserSegmentation.h"

namespace slots {
namespace {

using test::Inbox;
using test::Settle;
using testing::ElementsAre;
using testing::SizeIs;
using tolvane::Misc;

class AccountTest : public test::ProfileTest {
protected:
    // Takes two rounds of answers: the login has to be answered before the details of the user and
    // the friends are asked for. The profile is written first, so that there is something to
    // answer with.
    void LogInToSocialNetwork() {
        WriteSocialProfile();
        auto& network = *veltrano::VTFacebookAdapter::GetInstance();
        network.LogIntoFBWithPresetPermissions();
        DeliverShellAnswers();
        network.PopulateUserDetails();
        network.PopulateFriendsDetails();
        DeliverShellAnswers();
        GameUtil::GetInstance()->SetFBLogin(true);
    }
    // Waits for the traffic, then compares parsed JSON, so spacing and line breaks in the expected
    // text do not matter.
    void ExpectSent(const std::string& match, const std::string& params) {
        Settle();
        EXPECT_EQ(LastParams(match), ParseJson(params).value());
    }
};

TEST_F(AccountTest, TheGameIdComesFromTheServerUntilTheDeviceHasStoredOne) {
    const Inbox known(notification::kClientGetUniqueID);
    const std::string device = "\"slots_" + Misc().GetDeviceID() + '"';
    // Without a social login the device is the only identification, and the other four parameters
    // are null.
    Player().GetUniqueUserIDFromServer();
    ExpectSent("getGameId", "[" + device + ",null,null,null,null]");
    EXPECT_EQ(Player().getUniqueGameID(), kUser);

    LogInToSocialNetwork();
    // This answer holds no ID, so the one received before has to stay. The request now carries the
    // linked account and the mail address too.
    server.ReplyWith("getGameId", R"({"result":{"data":{}}})");
    Player().GetUniqueUserIDFromServer();
    ExpectSent("getGameId", "[" + device + R"(,"slots_1235",null,null,"anne@example.com"])");
    EXPECT_EQ(Player().getUniqueGameID(), kUser);

    // With a stored ID the server is not asked: there are three notifications but still two
    // requests.
    Misc().SaveString("uniqueGameID", "42");
    Player().GetUniqueUserIDFromServer();
    Settle();
    EXPECT_EQ(Player().getUniqueGameID(), "42");
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(known.texts, SizeIs(3));
}

TEST_F(AccountTest, LinkingASocialAccountCarriesOverEvenTheLastSpin) {
    const Inbox linked(notification::kClientSyncData);
    Misc().SaveString("uniqueGameID", kUser);
    LogInWith(1000);
    Spin(1);
    Spin(2);
    // Nothing waits for the spins to reach the server, so their coins have to survive the reset:
    // 1000 + 1 + 2 is the 1003 expected below.
    Player().ResetInstance();
    GameUtil::GetInstance()->SetFBLogin(true);
    Player().SetUserID("1000");
    Player().SetFirstName("Anne");
    Player().SyncAccounts();

    // Only the ID and the first name were set after the reset; the other details are what a reset
    // player holds.
    ExpectSent("syncWithFBNew", R"(["1000000001", "slots_1235", {"fbId": "1000",
        "firstName": "Anne", "lastName": "Tolvane", "name": "Guest Tolvane", "gender": "male",
        "email": "guest@example.com"}])");
    EXPECT_THAT(linked.texts, SizeIs(1));
    EXPECT_EQ(server.Field("coins", "slots_1235"), "1003");
}

// The relogin order: reset, link, read. An account with progress of its own keeps it, and the
// guest's stays with the guest.
TEST_F(AccountTest, WhatAGuestWonOfflineGoesToTheAccountLinkedNext) {
    constexpr char kAccount[] = "slots_1235";
    for (const bool accountHasProgress : {false, true}) {
        SCOPED_TRACE(accountHasProgress ? "an account with progress" : "a new account");
        // Empties the account's record, so that the second pass does not find what the first one
        // stored there.
        server.PlantRecord("{}", kAccount);
        if (accountHasProgress) server.PlantPlayer(7000, 50, kAccount);
        GameUtil::GetInstance()->SetFBLogin(false);
        Misc().SaveString("uniqueGameID", kUser);
        LogInWith(1000);
        // With the server stopped and the network off, the spin and the achievement stay on the
        // device for now.
        server.Stop();
        shell.SetNetworkConnected(false);
        Spin(500, 300);
        Player().SetAchievement("a_1");
        Settle();
        // The reset pays the reward of a new achievement, whose popup nobody collected.
        const int64_t reward = Player().Owed().OwesAchievement("a_1") ? 1000 : 0;
        // Worked out before the reset, which pays the reward and clears the player these numbers
        // are read from.
        const std::string guestCoins = std::to_string(Player().GetTotalCoins() + reward);
        const std::string guestXp = std::to_string(Player().GetXP());
        server.Start();
        shell.SetNetworkConnected(true);

        Player().ResetInstance();
        GameUtil::GetInstance()->SetFBLogin(true);
        Player().SetUserID("1000");
        Player().SyncAccounts();
        Settle();
        Player().GetUserData();
        Settle();

        // A new account takes over the guest's totals; one with progress stays at 7000 coins and
        // 50 XP.
        const std::string coins = accountHasProgress ? "7000" : guestCoins;
        const std::string xp = accountHasProgress ? "50" : guestXp;
        EXPECT_EQ(std::to_string(Player().GetTotalCoins()), coins);
        EXPECT_EQ(std::to_string(Player().GetXP()), xp);
        EXPECT_EQ(server.Field("coins", kAccount), coins);
        EXPECT_EQ(server.Field("xp", kAccount), xp);
        EXPECT_EQ(Player().IsAchieved("a_1"), !accountHasProgress);
        // The guest's own record gets the offline winnings and the achievement in both passes.
        EXPECT_EQ(server.Field("coins"), guestCoins);
        EXPECT_EQ(server.Field("achievements_"), R"({"a_1":1})");
        EXPECT_FALSE(Player().HasPendingWrites());
    }
}

TEST_F(AccountTest, ALinkDoesNotWaitForeverOnAReadOfTheGuestThatIsUnderWay) {
    const Inbox linked(notification::kClientSyncData);
    Misc().SaveString("uniqueGameID", kUser);
    LogInWith(1000);
    // Marks the guest's totals as not yet sent, so that the link has something to settle for the
    // guest first.
    Misc().SaveBoolean(std::string(kUser) + "_totalsUnsent", true);
    server.Stall("User.getData", 1);
    Player().GetUserData();
    // The login has already made one such request, so the second is the stalled read.
    ASSERT_TRUE(server.WaitForRequests("User.getData", 2));

    Player().ResetInstance();
    GameUtil::GetInstance()->SetFBLogin(true);
    Player().SetUserID("1000");
    Player().SyncAccounts();
    // Released only after the link was asked for, so that the link meets a read that is still
    // open.
    server.Release();
    Settle();
    EXPECT_THAT(linked.texts, SizeIs(1));
}

TEST_F(AccountTest, TheLastBonusIsCarriedOverToTheLocalClock) {
    const Inbox known(notification::kHourlyBonus);
    // Used for the first call only; the later calls get the reply with a last bonus time.
    server.ReplyWith("requestBonusTime", R"({"result": {"currentTime": 5000000000.7}})", 1);
    // The current time is in seconds, the last bonus in milliseconds: 4999999000 against
    // 5000000000 is 1000 seconds ago. Carried over to the local clock that is kNow - 1000,
    // whatever the server's clock says.
    server.ReplyWith(
        "requestBonusTime",
        R"({"result": {"currentTime": 5000000000.7, "lastBonusTime": "4999999000000"}})");
    for (const bool remind : {true, true, false}) {
        Misc().SaveBoolean("notificationEnabled", remind);
        Player().GetHourlyBonusData();
        Settle();
    }
    EXPECT_THAT(known.texts, SizeIs(2));
    EXPECT_EQ(GameUtil::GetInstance()->getLastBonusTime(), kNow - 1000);
    EXPECT_TRUE(GameUtil::GetInstance()->getSaveHourlyBonus());
    // 3600 - 1000 seconds are left until the next bonus. The last call, with reminders off, adds
    // no second entry.
    EXPECT_THAT(Reported("reminder"), ElementsAre("2600"));
}

TEST_F(AccountTest, ALateAnswerDoesNotOfferACollectedBonusAgain) {
    LogInWith(1000);
    // Taken at its word, this answer would say that the bonus was never collected.
    server.ReplyWith("requestBonusTime",
                     R"({"result": {"currentTime": 9000, "lastBonusTime": "0"}})");
    Player().GetHourlyBonusData();
    // The bonus is collected after the request went out and before its answer is handled, so the
    // local time has to win.
    GameUtil::GetInstance()->setLastBonusTime(kNow);
    Player().ResetHourlyBonus();
    Settle();
    EXPECT_EQ(GameUtil::GetInstance()->getLastBonusTime(), kNow);
    // The server's field is in milliseconds, so this is kNow times 1000.
    EXPECT_EQ(server.Field("lastBonusTime"), "1710000000000");
}

TEST_F(AccountTest, TheServersListOfMachinesReplacesTheLocalOne) {
    const Inbox known(notification::kClientGetMachineUnlockData);
    LogInWith(12'000);
    // The price leaves the balance at once: 12000 - 5000 = 7000.
    Player().UnlockMachine("petsonboard", 5000);
    Player().GetUnlockedMachines();
    ExpectSent("setWorlds", R"(["1000000001", "petsonboard", 5000])");
    ExpectBalanceEverywhere(7000);
    EXPECT_TRUE(Player().IsMachineUnlocked("petsonboard"));

    // The list replaces the local one instead of adding to it, and the 5, which is no name, does
    // not spoil the rest.
    server.ReplyWith("getWorlds", R"({"result": ["other", 5]})");
    Player().GetUnlockedMachines();
    Settle();
    EXPECT_FALSE(Player().IsMachineUnlocked("petsonboard"));
    EXPECT_TRUE(Player().IsMachineUnlocked("other"));
    EXPECT_THAT(known.texts, SizeIs(2));
}

TEST_F(AccountTest, AMachineUnlockedWhileTheListIsReadStaysUnlocked) {
    LogInWith(1000);
    server.Stall("getWorlds", 1);
    Player().GetUnlockedMachines();
    // Makes sure that the unlock falls between the request for the list and its answer. An answer
    // without the machine would otherwise lock it again.
    ASSERT_TRUE(server.WaitForRequests("getWorlds"));
    Player().UnlockMachine("petsonboard", 0);
    server.Release();
    Settle();
    EXPECT_TRUE(Player().IsMachineUnlocked("petsonboard"));
    EXPECT_THAT(server.UnlockedMachines(), ElementsAre("petsonboard"));
}

TEST_F(AccountTest, PromotionsAndSegmentationAreSentWhole) {
    LogInWith(1000);
    // 7 comes after 17, which contains its digit, and comes twice; it still has to be stored
    // exactly once.
    for (const char* promotion : {"17", "7", "8", "7"}) Player().SetCrossPromoShown(promotion);
    tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotification(
        "FacebookInviteFriendsSuccess", TVENumber<int>::numberWithValue(3));
    tolvane::Post("FacebookPublishFeedSuccess");
    Player().SetUserSegmentation(UserData::kActivityAction);
    Settle();
    // After a restart the values have to come from what was stored, not from memory.
    Restart();

    EXPECT_EQ(server.Field("crossPromosShown"), R"({"17":1,"7":1,"8":1})");
    EXPECT_EQ(server.Field("virality_factor"), "2.5");
    EXPECT_EQ(Player().segmentation().viralityFactor, 2.5f);
    EXPECT_EQ(Player().segmentation().viralityCount, 2);
    EXPECT_EQ(Player().segmentation().activityCount, 1);
}

TEST_F(AccountTest, TheSmallReportsHaveTheirShapes) {
    Player().SetUserID("7");
    // There is no push ID or key yet, so neither call may queue a write.
    Player().SetAndroidPushId();
    Player().SetAPNSData();
    EXPECT_FALSE(Player().HasPendingWrites());

    GameUtil::GetInstance()->SetDeviceType("Sloop");
    GameUtil::GetInstance()->SetDeviceResolution("1280x720");
    Player().SetUserLastLogin();
    ExpectSent("lastMobileLogin", R"(["7", {"lastMobileLogin": {"Value": {"S":
        "Version : 2.1 || Device : Sloop || Resolution : 1280x720"}}}])");

    Player().SetUserSupportDetails("Ahoy");
    ExpectSent("sendDebugInfo", R"(["Virod Of Brimhaul Android", "Customer FeedBack - Mobile",
        "Ahoy", {"userID": {"Value": {"S": "7"}}, "version": {"Value": {"S": "21"}}}])");

    Player().GetFBAppUserID();
    // Only the first ID is reported. A request for the second would be the latest one and fail the
    // check below.
    tolvane::Post("FBAppUserIDRecievedNotification", "first");
    tolvane::Post("FBAppUserIDRecievedNotification", "second");
    ExpectSent("FBAppUserID", R"(["7", {"FBAppUserID": {"Value": {"S": "first"}}}])");

    // An empty key does not enter the list of keys.
    GameUtil::GetInstance()->SetAPNSDeviceKey("");
    GameUtil::GetInstance()->SetAPNSDeviceKey("key");
    Player().SetAPNSData();
    ExpectSent("apnskeys_", R"(["7", {"apnskeys_": {"Value": {"SS": ["key"]}}}])");

    UserSegmentation::GetInstance()->UpdateViralityValue(3);
    ExpectSent("updateSegmentation", R"(["7", "viralWeight", 3])");
}

TEST_F(AccountTest, FriendsAreAskedForAndTheirPicturesCollected) {
    LogInToSocialNetwork();
    Player().GetFriendsData();
    // The friends' IDs form one list, which is itself the only parameter.
    ExpectSent("getFriendsData", R"([["slots_2236", "slots_2237"]])");
    EXPECT_EQ(Player().GetFriend(0), nullptr);

    Player().AddGotNewImageObserver();
    // Two friends and the player make three pictures, so the fourth is not taken.
    for (const char* name : {"a", "b", "own", "too many"}) {
        engine::String path(name);
        // The string ends with this round of the loop, so an observer has to copy it while Post
        // runs.
        engine::NotificationCenter::Post("GotNewImage", &path);
    }
    EXPECT_THAT(Player().getNewImagePathArray(), ElementsAre("a", "b", "own"));
}

}  // namespace
}  // namespace slots
