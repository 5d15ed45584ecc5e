/*
 * Drives the loading screen from its first request to the lobby, for guests and social players,
 * and through the ways in which a login can go wrong. The tests set up the server or the shell
 * first, then let the game run and compare the calls that arrived, the pop-up shown and the player
 * who came out. ReachLobby follows a loading that succeeds and Retry one that fails. Both begin by
 * waiting for the loading screen, so they can be chained, and Retry leaves the game on its way
 * back there.
 */
#include <set>

#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/SocialActions.h"
#include "popups/notices/ConnectionLostPopUp.h"
#include "popups/notices/ShutDownPopUp.h"
#include "screens/loading/LoadingScreen.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using test::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using tolvane::Misc;

constexpr char kSocialUser[] = "slots_1235";
// A loading that nothing holds up takes about five seconds.
constexpr int kFewSeconds = 10 * 60;

class Loading : public test::GameTest {
protected:
    Loading() { server.PlantPlayer(5000); }

    // The login's own calls that have arrived since the last time, without their class.
    std::vector<std::string> LoginCalls() {
        // Other requests, such as writes of the profile, may arrive in between and are left out of
        // the comparison.
        const std::set<std::string> steps = {
            "getGameConfig", "getGameId", "syncWithFBNew", "getGameData",    "getMachineConfig",
            "getData",       "getWorlds", "getCrossPromo", "doBonusSpinCall"};
        std::vector<std::string> calls;
        const auto requests = server.Requests();
        // The position outlives the call, so a second login is compared on its own, without the
        // calls of the first.
        for (; seen_ < requests.size(); ++seen_) {
            const std::string& method = requests[seen_].method;
            // Turns User.getData into getData. A name without a dot stays whole, because find then
            // returns npos, and npos + 1 wraps to 0.
            const std::string name = method.substr(method.find('.') + 1);
            if (steps.contains(name)) calls.push_back(name);
        }
        return calls;
    }

    void ReachLobby(int patience = desktop::DrivenGame::kPatienceFrames) {
        // The lobby may still be showing when a test has just asked for a new loading, and the
        // wait below would then succeed before anything had happened.
        ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
        ASSERT_TRUE(
            game.Until([] { return desktop::DrivenGame::ScreenName() == "LobbyScreen"; }, patience))
            << game.State();
        ASSERT_TRUE(game.UntilScreen("LobbyScreen"));
    }

    // Waits for the given notice and presses its retry button. It returns at the splash screen,
    // before the next loading begins, which is the moment for a test to change what the server
    // will answer.
    void Retry(int popUpID, int patience = desktop::DrivenGame::kPatienceFrames) {
        ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
        const auto shown = [popUpID] {
            return tolvane::PopUpManager::GetInstance()->getCurrentPopUp() == popUpID;
        };
        ASSERT_TRUE(game.Until(shown, patience)) << game.State();
        ASSERT_TRUE(game.UntilPopUp(popUpID));
        Shot("notice" + std::to_string(popUpID));
        test::TapButton(game, RetryNotice::kRetry);
        ASSERT_TRUE(game.UntilScreen("SplashScreen"));
    }

private:
    // Index of the first request that LoginCalls has not looked at yet.
    size_t seen_ = 0;
};

TEST_F(Loading, AGuestLogsInLinksASocialAccountAndLogsOutAgain) {
    ReachLobby();
    // The first login must keep to this order. The two later ones ask for less, and their calls
    // are compared without regard to order.
    EXPECT_THAT(LoginCalls(),
                ElementsAre("getGameConfig", "getGameId", "getGameData", "getMachineConfig",
                            "getData", "getWorlds", "getCrossPromo", "doBonusSpinCall"));
    EXPECT_EQ(Player().GetUserID(), test::TestServer::kFirstPlayer);
    EXPECT_EQ(Misc().GetString(stored_key::kUniqueGameID, ""), test::TestServer::kFirstPlayer);
    EXPECT_FALSE(shell.KeepsScreenOn());

    WriteSocialProfile();
    LogInWithSocialNetwork();
    ReachLobby();
    EXPECT_THAT(LoginCalls(),
                UnorderedElementsAre("getGameConfig", "syncWithFBNew", "getData",
                                     "getMachineConfig", "getWorlds", "doBonusSpinCall"));
    EXPECT_EQ(Player().GetUserID(), kSocialUser);
    EXPECT_EQ(Player().GetFirstName(), "Anne");
    // The guest's 5000 coins are the only balance planted, so the newly linked account must show
    // them too.
    EXPECT_EQ(Player().GetTotalCoins(), 5000);

    // Logs out by hand: the social login is switched off before the loading screen is made, and
    // the loading must then end with the guest's ID again.
    GameUtil::GetInstance()->SetRelogin();
    Misc().SaveBoolean(stored_key::kFBLogin, false);
    tolvane::TransitionTo(engine::MakeRef<LoadingScreen>());
    ReachLobby();
    EXPECT_THAT(LoginCalls(), UnorderedElementsAre("getGameConfig", "getData", "getMachineConfig",
                                                   "getWorlds", "doBonusSpinCall"));
    EXPECT_EQ(Player().GetUserID(), test::TestServer::kFirstPlayer);
    // One session for each of the three logins: guest, social and guest again.
    EXPECT_EQ(Misc().GetInteger(stored_key::kLogSessionCount, 0), 3);
}

TEST_F(Loading, WhatAGuestWonOfflineGoesToTheSocialAccountLinkedNext) {
    ReachLobby();
    // With the server stopped as well as the network gone, the 700 coins cannot have reached the
    // server by the time the pending writes are done. They have to come from the device after the
    // link.
    server.Stop();
    shell.SetNetworkConnected(false);
    Player().AddCoins(700);
    ASSERT_TRUE(game.Until([] { return !Player().HasPendingWrites(); }));
    server.Start();
    shell.SetNetworkConnected(true);

    WriteSocialProfile();
    LogInWithSocialNetwork();
    ReachLobby();
    EXPECT_EQ(Player().GetUserID(), kSocialUser);
    // The 5000 planted coins and the 700 won offline, first in the game and then in the server's
    // record of the social account.
    EXPECT_EQ(Player().GetTotalCoins(), 5700);
    EXPECT_EQ(server.Field("coins", kSocialUser), "5700");
}

TEST_F(Loading, ASocialPlayerLogsInFromTheStart) {
    // The balance of 777 differs from the guest's 5000, so it shows whose profile was loaded.
    server.PlantPlayer(777, 0, kSocialUser);
    WriteSocialProfile();
    Misc().SaveBoolean(stored_key::kFBLogin, true);
    Misc().SaveInteger(stored_key::kAppRunCount, 10);

    ReachLobby();
    EXPECT_THAT(LoginCalls(),
                ElementsAre("getGameConfig", "getGameId", "getGameData", "getMachineConfig",
                            "getData", "getWorlds", "getCrossPromo", "doBonusSpinCall"));
    EXPECT_EQ(Player().GetTotalCoins(), 777);
    EXPECT_EQ(Misc().GetInteger(stored_key::kAppRunCount, 0), 10);
}

TEST_F(Loading, AFailedSocialLoginGoesOnAsAGuest) {
    // No social profile is written here, unlike in the tests above, so the login has nothing to go
    // on and must fall back to the guest.
    Misc().SaveBoolean(stored_key::kFBLogin, true);
    ReachLobby();
    EXPECT_EQ(Player().GetUserID(), test::TestServer::kFirstPlayer);
    // The default is true, so a missing key would fail as well: the setting must have been stored
    // as false.
    EXPECT_FALSE(Misc().GetBoolean(stored_key::kFBLogin, true));
}

TEST_F(Loading, MaintenanceHoldsThePlayerUntilItIsOver) {
    server.Edit("gameConfig.json", R"({"maintanenceMode": 1})");
    Retry(kMaintenanceModePopUp);
    // The login must stop at its very first call, before it asks for an ID or any player data.
    EXPECT_THAT(LoginCalls(), ElementsAre("getGameConfig"));
    server.Edit("gameConfig.json", "{}");
    ReachLobby();
}

TEST_F(Loading, AForcedUpdateShowsTheShellsAlertAndTheBackKeyQuits) {
    server.Edit("gameConfig.json", R"({"forceUpdate": 1})");
    ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
    // Half a second's worth of frames gives a login that wrongly goes on the time to make another
    // call, which the check below would catch.
    game.Wait(30);
    EXPECT_THAT(Reported("update"), ElementsAre(testing::EndsWith(settings::kStorePageUrl)));
    EXPECT_THAT(LoginCalls(), ElementsAre("getGameConfig"));
    game.Back();
    EXPECT_TRUE(shell.QuitRequested());
}

TEST_F(Loading, TheShutDownNoticeOpensItsLinksAndStays) {
    server.Edit("gameConfig.json", R"({"config": {"shutDown": "1"}})");
    ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
    ASSERT_TRUE(game.UntilPopUp(kShutDownPopUp));
    Shot("shutDown");
    // The three links lie side by side at the same height, and the addresses must be reported in
    // the order of the taps.
    for (const float x : {150, 240, 330}) game.Tap({x, 90});
    EXPECT_THAT(Reported("address"),
                ElementsAre(HasSubstr("halvesta"), HasSubstr("ambergale"), HasSubstr("corvenna")));
    EXPECT_EQ(tolvane::PopUpManager::GetInstance()->getCurrentPopUp(), kShutDownPopUp);
}

TEST_F(Loading, NeitherAMissingNetworkNorAMissingServerIsTheEnd) {
    shell.SetNetworkConnected(false);
    Retry(kConnectionLostPopUp);
    // Without a network the game must not even try to reach the server.
    EXPECT_THAT(server.Requests(), IsEmpty());

    shell.SetNetworkConnected(true);
    // Lets the login get through its earlier steps and fail at a later one, so the retry has to
    // start over from a half-finished loading.
    server.Break("User.getWorlds", Fault::Refuse);
    Retry(kConnectionLostPopUp);
    server.Mend();
    ReachLobby();
    EXPECT_EQ(Player().GetTotalCoins(), 5000);
}

TEST_F(Loading, RepliesThatCannotBeUsedEndInTheConnectionLostPopUpAtOnce) {
    // Each reply spoils one step, by an empty or missing part, an error, or a body that is not
    // JSON. A machine list whose sole entry is unknown to the game counts as unusable too.
    const std::pair<const char*, const char*> replies[] = {
        {"getGameConfig", R"({"result": {"config": {}}})"},
        {"getGameId", R"({"result": {"data": {"id": ""}}})"},
        {"getGameData", R"({"result": {"content": {}}})"},
        {"getGameData", R"({"error": {"code": 1}})"},
        {"getMachineConfig", R"({"result": {"machines": {}}})"},
        {"getMachineConfig", R"({"result": {"machines": [{"machineName": "krakenreef"}]}})"},
        {"getData", "<html>"},
        {"getWorlds", "<html>"},
    };
    for (const auto& [method, reply] : replies) {
        SCOPED_TRACE(reply);
        server.ReplyWith(method, reply);
        Retry(kConnectionLostPopUp, kFewSeconds);
        server.Mend();
        // The default makes a missing ID pass and an empty one fail: the empty ID among the
        // replies must not be stored, or later logins would use it.
        EXPECT_NE(Misc().GetString(stored_key::kUniqueGameID, "none"), "");
    }
    ReachLobby();
}

TEST_F(Loading, AMachineThatCannotBeUsedIsLeftOutAndTheOthersLoadAtOnce) {
    // The edits to entry 4 put numbers into its fields, and it must still load. Entries 1 and 2
    // have to drop out, while the others keep their order.
    EditCatalogue([](Json::Value& machines) {
        machines[4]["amountRequired"] = 7;
        machines[4]["iconVersion"] = 1;
        machines[1]["machineSkinURL"] = Json::arrayValue;
        machines[2]["machineName"] = "krakenreef";  // The game has no art for it.
    });
    ReachLobby(kFewSeconds);
    EXPECT_THAT(GameData::GetInstance()->GetMachineNameArray(),
                ElementsAre("petsonboard", "ghostarmada", "jewelsofaruba", "dessertedisland"));
}

TEST_F(Loading, ContentThatTheGameCanDoWithoutNeverKeepsThePlayerOut) {
    // Properly closed but nested 600 deep, sent once inside a reply and once as the whole body.
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    const std::function<void()> spoilers[] = {
        [&] { server.ReplyWith("getCrossPromo", R"({"result": {"data": )" + deep + "}}"); },
        [&] { server.Break("getCrossPromo", Fault::Refuse); },
        [&] { server.Break("doBonusSpinCall", Fault::Nonsense); },
        [&] { server.ReplyWith("doBonusSpinCall", deep); },
    };
    for (const auto& spoil : spoilers) {
        spoil();
        ReachLobby(kFewSeconds);
        server.Mend();
        // Starts the loading that the next spoiler is to disturb, after the server has been
        // mended.
        tolvane::TransitionTo(engine::MakeRef<LoadingScreen>());
    }
}

TEST_F(Loading, EachLongSilenceRaisesThePopUpAndALateAnswerTakesItAway) {
    server.Stall("User.getData");
    // Frames must go on while a reply is outstanding, or the game would never get to see the
    // silence.
    game.WaitForRequests(false);
    // The clock may jump only once the request has arrived, since the silence is counted from
    // there. After 91 seconds the pop-up has 100 frames to show.
    const auto stallsAt = [&](const std::string& method) {
        while (server.Requests(method).empty()) game.Wait();
        engine::Clock::AdvanceSeconds(91);
        return game.Until([] { return tolvane::PopUpManager::GetInstance()->IsShowing(); }, 100);
    };
    ASSERT_TRUE(stallsAt("User.getData"));
    server.Release();
    server.Stall("User.getWorlds");
    ASSERT_TRUE(stallsAt("User.getWorlds"));
    server.Release();
    game.WaitForRequests(true);
    ReachLobby();
}

TEST_F(Loading, SupportIsOfferedOnceThePlayerIsKnown) {
    constexpr engine::Point kSupportLink{380, 12};
    ASSERT_TRUE(game.UntilScreen("LoadingScreen"));
    // The press falls before the player's ID is known and the release after it. Such a press must
    // not open the link, while the full tap that follows must, with the ID in the address.
    game.Press(kSupportLink);
    game.Wait(30);
    game.Release(kSupportLink);
    EXPECT_THAT(Reported("address"), IsEmpty());
    game.Tap(kSupportLink);
    EXPECT_THAT(Reported("address"), ElementsAre(HasSubstr("uid=1000000001")));
}

TEST_F(Loading, TheGameStartsAnewOnlyAfterMoreThanAnHourAway) {
    ReachLobby();
    const size_t bonusRequests = server.Requests("User.requestBonusTime").size();
    // Exactly an hour is still within the limit: the game stays where it is and asks once for the
    // bonus time. One second more, below, sends it back to the splash screen.
    game.Away(3600);
    EXPECT_FALSE(game.InTransition());
    EXPECT_EQ(server.Requests("User.requestBonusTime").size(), bonusRequests + 1);
    EXPECT_EQ(tolvane::EngineUtils::GetInstance()->getSoundVolume(), 1);

    game.Away(3601);
    ASSERT_TRUE(game.UntilScreen("SplashScreen"));
    ReachLobby();
    EXPECT_EQ(Player().GetTotalCoins(), 5000);
    EXPECT_EQ(server.Field("coins"), "5000");
}

}  // namespace
}  // namespace slots
