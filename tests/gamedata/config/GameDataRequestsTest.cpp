/*
 * Runs the game's requests for its configuration, catalogue, promotions and daily bonus against a
 * test server, and checks what was sent, what was announced and what the game then holds. A test
 * first arranges the server's replies, then calls GameData, and lets Settle carry the answers back
 * before it looks at the outcome. The fixture records notifications in their plain and their
 * unusable form, so a test can tell an accepted answer from a rejected one.
 */
#include <gmock/gmock.h>

#include "Notifications.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/services/Observations.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/CrossPromoGame.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "server/JsonText.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace {

using slots::GameData;
using slots::GameUtil;
using test::Fault;
using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

// A catalogue in which each text says which machine and member it belongs to.
std::string Catalogue(const std::vector<std::string>& names) {
    Json::Value machines(Json::arrayValue);
    for (const std::string& name : names) {
        // Numbers are written as text here, and the tests expect them back as numbers, such as
        // "2.5" as 2.5.
        Json::Value& entry = machines.append(*desktop::ParseJson(R"({
            "androidVersion": "2.5", "amountRequired": "5000", "levelRequired": "3",
            "inAppPackName": "", "iconNameAndroid": "", "iconVersion": "1.5",
            "bundledMachineVersion": "1", "bundledSymbolVersion": "2", "bundledSoundVersion": "3",
            "bundledSymbolDefinitionVersion": "4"})"));
        entry["machineName"] = name;
        // Icon and archive addresses are relative; the tests expect them back with the server's
        // address and /assets/ in front.
        entry["iconURL"] = name + ".png";
        for (const char* kind : {"machineSkin", "symbolSkin", "soundSkin", "symbolDefinition"}) {
            const std::string archive = kind;
            entry[archive + "Name"] = archive;
            entry[archive + "URL"] = archive + ".zip";
            entry[archive + "Checksum"] = archive + ".md5";
            entry[archive + "Version"] = "7.25";
        }
    }
    return desktop::WriteJson(desktop::JsonObject({{"machines", machines}}));
}

class GameDataRequestsTest : public test::ShellTest {
protected:
    GameDataRequestsTest() {
        // A fixed start time, so that countdowns and the wait before a resend move only when a
        // test advances the clock.
        engine::Clock::SetSeconds(1'717'243'200);
        slots::Player().SetUserID("p");
        for (const char* name :
             {notification::kClientGetGameConfig, notification::kClientGetGameData,
              notification::kClientGetMachineConfig, notification::kClientGetCrossPromo,
              notification::kClientDoBonusSpin, notification::kClientGetGameDataVersion}) {
            observations.Add(name, [this, name] { announced.push_back(name); });
            const std::string unusable = notification::Unusable(name);
            // The lambda holds its own copy of the text, because the local string ends with this
            // round of the loop while the observer lives on.
            observations.Add(unusable, [this, unusable] { announced.push_back(unusable); });
        }
    }

    // Enough rounds for a reply, a resend after it and what each announces.
    void Settle() {
        // Delivered answers can start new work, such as fetching the icons of a catalogue, so
        // waiting and delivering alternate. A failed ASSERT leaves only this function; the calling
        // test goes on to its own checks.
        for (int round = 0; round < 4; ++round) {
            ASSERT_TRUE(engine::Thread::WaitForAll(20'000));
            DeliverShellAnswers();
        }
    }

    void FetchCatalogue(const std::vector<std::string>& names) {
        server.Edit("catalogue.json", Catalogue(names));
        game.GetMachineConfig();
        Settle();
    }

    test::TestServer server;
    // One test calls ResetInstance and goes on using this reference, so it relies on the reset
    // keeping the object where it is.
    GameData& game = *GameData::GetInstance();
    std::vector<std::string> announced;
    // Declared last and therefore destroyed first, before the list that its callbacks write into.
    tolvane::Observations observations;
};

TEST_F(GameDataRequestsTest, EachRequestIsSentAsTheServerExpectsItAndAnnouncesItsAnswer) {
    struct Case {
        std::function<void()> send;
        std::string text;
        std::vector<std::string> announced;
        bool resent = true;  // Else the game goes on without it.
    };
    // The two daily time requests list no announcement: the fixture does not observe a name of
    // theirs, so an empty list means that none of the observed notifications was posted.
    const Case cases[] = {
        {[&] { game.GetGameConfig(); },
         R"("GameData.getGameConfig","params":["21","android"])",
         {"kClientNotificationGetGameConfig"}},
        {[&] { game.GetGameData(); },
         R"("GameData.getGameData","params":[null])",
         {"kClientGetGameDataNotification"}},
        {[&] { game.GetMachineConfig(); },
         R"("GameData.getMachineConfig","params":["960x640","Sloop","21","android"])",
         {"kClientNotificationGetMachineConfig"}},
        {[&] { game.GetCrossPromo(); },
         R"("User.getCrossPromo","params":["android"])",
         {"kClientNotificationGetCrossPromo"},
         false},
        {[&] { game.DoBonusSpinCall("lobby"); },
         R"("SlotMachines.doBonusSpinCall","params":["p","lobby"])",
         {"kClientDoBonusSpinNotification"},
         false},
        {[&] { game.GetGameDataVersion(); },
         R"("GameData.getGameDataVersion","params":[null])",
         {"kClientGetGameDataVersionNotification"}},
        {[&] { game.GetDailyBrimhaulServerTime(); },
         R"("User.getDailyBrimhaulTime","params":["p"])",
         {}},
        {[&] { game.ResetDailyBrimhaulTime(); },
         R"("User.resetDailyBrimhaulTime","params":["p"])",
         {}},
    };
    // Both values are parameters of getMachineConfig, so they have to be set before that case is
    // sent.
    GameUtil::GetInstance()->SetDeviceResolution("960x640");
    GameUtil::GetInstance()->SetDeviceType("Sloop");
    for (const Case& each : cases) {
        // Both tries of the first send.
        if (each.resent) server.Break("/server.php", Fault::ServerError, 2);
        each.send();
        Settle();
        // The clock does not move by itself, so without this step the resend would not go out and
        // its announcement would be missing.
        engine::Clock::AdvanceSeconds(1);  // The resend waits a second.
        Settle();
        // The latest request is the resend wherever the first send was failed, and it has to carry
        // the full body again. For GetGameData that is
        // {"id":1,"method":"GameData.getGameData","params":[null]} and a line break.
        EXPECT_EQ(server.Requests("/server.php").back().body,
                  R"({"id":1,"method":)" + each.text + "}\n");
        // Taking the names out leaves the list empty, so nothing from one case counts in the next.
        EXPECT_EQ(std::exchange(announced, {}), each.announced);
    }
    EXPECT_TRUE(game.IsFirstVisitBonusActive());
    EXPECT_TRUE(GameUtil::GetInstance()->IsMachineAttributesLoaded());
    EXPECT_NE(game.GetContentDataVersion(), "");
}

TEST_F(GameDataRequestsTest, AnUnreadableReplyLeavesTheLastGoodDocumentInPlace) {
    const auto fetchAll = [&] {
        game.GetGameConfig();
        game.GetGameData();
        FetchCatalogue({"petsonboard"});
    };
    // A round of good replies fills the three documents that the bad replies must then leave
    // alone.
    fetchAll();
    announced.clear();
    // In turn: no JSON, JSON that breaks off, a wrong top-level type, an error, and a result whose
    // content is of no use.
    for (const char* reply : {"<html>", R"({"result":{"content":)", "[]", R"({"error":{}})",
                              R"({"result":{"content":{"levels":[]},"machines":[{}]}})"}) {
        // One bad reply for each of the three requests in fetchAll. Two of them are sent without
        // waiting for an answer, hence the unordered match.
        server.ReplyWith("/server.php", reply, 3);
        fetchAll();
        // At once, so that nobody waits for what will not come.
        EXPECT_THAT(std::exchange(announced, {}),
                    UnorderedElementsAre(EndsWith("GetGameConfig/unusable"),
                                         EndsWith("GetGameDataNotification/unusable"),
                                         EndsWith("GetMachineConfig/unusable")))
            << reply;
        EXPECT_FALSE(game.HasToShutDown());
        // These values come from the good round, so they show that the old documents are still in
        // use.
        EXPECT_EQ(game.GetMaxBetLine(), 20);
        EXPECT_TRUE(game.IsLevelMax(50));
        EXPECT_THAT(game.GetMachineNameArray(), ElementsAre("petsonboard"));
    }
}

TEST_F(GameDataRequestsTest, APurgedRequestIsNeverAnswered) {
    server.Stall("/server.php");
    game.GetGameConfig();
    game.GetCrossPromo();
    // Both requests have to be at the server before the purge, or the test would not cover an
    // answer that is already on its way.
    ASSERT_TRUE(server.WaitForRequests("/server.php", 2));
    game.PurgeGameDataDataConnections();
    server.Release();
    Settle();
    // The purge drops the configuration request but not the promotions, whose answer still
    // arrives.
    EXPECT_THAT(announced, ElementsAre(notification::kClientGetCrossPromo));
}

TEST_F(GameDataRequestsTest, TheCatalogueDescribesItsMachinesAndFetchesTheirIcons) {
    for (const char* icon : {"petsonboard.png", "jewelsofaruba.png"})
        server.PutAsset(icon, "picture");
    FetchCatalogue({"petsonboard", "ghostarmada", "jewelsofaruba"});

    // Stops the test on a wrong count, because the checks below index into the list.
    ASSERT_EQ(game.GetNumberOfMachines(), 3);
    const slots::MachineAttributes& pets = game.GetMachines()[0];
    EXPECT_EQ(pets.version, 2.5);
    EXPECT_EQ(pets.iconURL, server.url() + "/assets/petsonboard.png");
    // The third archive is the sound skin: 7.25 is its soundSkinVersion and 3 its
    // bundledSoundVersion.
    EXPECT_EQ(pets.archives[2],
              (slots::MachineArchive{"soundSkin", server.url() + "/assets/soundSkin.zip",
                                     "soundSkin.md5", 7.25, 3}));
    // The icon that is missing on the server does not pass its place on to the next.
    EXPECT_THAT(game.GetMachineIconPath(0), EndsWith("/petsonboard.png"));
    EXPECT_EQ(game.GetMachineIconPath(1), "");
    EXPECT_THAT(game.GetMachineIconPath(2), EndsWith("/jewelsofaruba.png"));

    // A shorter catalogue replaces the machines and the icon paths together, so index 0 now
    // belongs to another machine.
    FetchCatalogue({"jewelsofaruba"});
    EXPECT_THAT(game.GetMachineNameArray(), ElementsAre("jewelsofaruba"));
    EXPECT_THAT(game.GetMachineIconPathArray(), ElementsAre(EndsWith("/jewelsofaruba.png")));
}

TEST_F(GameDataRequestsTest, AnEntryIsReadAloneAndOneThatCannotBeUsedIsLeftOut) {
    Json::Value catalogue = *desktop::ParseJson(Catalogue(
        {"petsonboard", "piratequeens", "buccaneershop", "ghostarmada", "jewelsofaruba"}));
    Json::Value& machines = catalogue["machines"];
    // A number where text is usual still counts, and true is read as 1.
    machines[0]["amountRequired"] = 7;
    machines[0]["levelRequired"] = true;
    // An object cannot serve as an address, so the whole entry goes, as does the bare 7 below.
    machines[1]["machineSkinURL"] = Json::objectValue;
    machines[2]["machineName"] = "krakenreef";  // Not a machine of this game: it has no art for it.
    machines[3] = 7;
    server.PutAsset("jewelsofaruba.png", "picture");
    server.Edit("catalogue.json", desktop::WriteJson(catalogue));
    game.GetMachineConfig();
    Settle();

    // Bad entries do not make the catalogue unusable: the plain notification is posted.
    EXPECT_THAT(announced, ElementsAre(notification::kClientGetMachineConfig));
    EXPECT_THAT(game.GetMachineNameArray(), ElementsAre("petsonboard", "jewelsofaruba"));
    EXPECT_EQ(game.GetMachines()[0].amountRequired, 7);
    EXPECT_EQ(game.GetMachines()[0].levelRequired, 1);
    // The fifth entry has moved up to index 1, and its icon has to move with it.
    EXPECT_THAT(game.GetMachineIconPath(1), EndsWith("/jewelsofaruba.png"));
}

TEST_F(GameDataRequestsTest, CrossPromotionsReplaceTheListAndSkipIncompleteEntries) {
    game.GetCrossPromo();
    Settle();
    // The first entry lacks a url and is skipped. The list from the first fetch goes too, which
    // leaves promotion 8 alone.
    server.Edit("crossPromos.json", R"({"data": [{"id":"7","package":"a","coins":"1"},
                                                 {"id":"8","package":"b","url":"u","coins":"250"}]})");
    game.GetCrossPromo();
    Settle();
    // Loading goes on without promotions.
    server.Break("User.getCrossPromo", Fault::RpcError);
    game.GetCrossPromo();
    Settle();

    const auto& games = GameUtil::GetInstance()->GetCrossPromoGames();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->getPromoID(), "8");
    EXPECT_EQ(games[0]->getCoinsReward(), 250);
    // Three calls, three announcements: the failed one is announced as well and leaves the list as
    // it was.
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(GameDataRequestsTest, TheDailySpinNeedsFiveNumbersAndALaterVisit) {
    // The columns are the reply, the expected first visit flag and the expected daily spin flag.
    // In the third row the text "5" leaves only four numbers, so there is no spin.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"({"result":{"firstVisit":1,"dailySpin":[1,2,3,4,5]}})", true, false},
        {R"({"result":{"firstVisit":0,"dailySpin":[1,2,3,4,5]}})", false, true},
        {R"({"result":{"firstVisit":0,"dailySpin":[1,2,3,4,"5"]}})", false, false},
        {R"({"result":{"firstVisit":0}})", false, false},
    };
    for (const auto& [reply, firstVisit, dailySpin] : cases) {
        // Without the reset, the daily spin flag set by the second row could carry over into the
        // third.
        GameData::ResetInstance();
        game.DoBonusSpinCallResponse(reply);
        EXPECT_EQ(game.IsFirstVisitBonusActive(), firstVisit) << reply;
        EXPECT_EQ(game.IsDailyBrimhaulActive(), dailySpin) << reply;
    }
}

TEST_F(GameDataRequestsTest, TheDailyCountdownRunsDownAndRestartsWithoutWaitingForTheServer) {
    // The fraction is dropped, so 3600.7 becomes 3600 seconds.
    server.ReplyWith("getDaily", R"({"result":{"remainingTime":3600.7}})", 1);
    game.GetDailyBrimhaulServerTime();
    EXPECT_TRUE(game.IsDailyBrimhaulSyncInProgress());
    Settle();
    EXPECT_FALSE(game.IsDailyBrimhaulSyncInProgress());
    EXPECT_EQ(game.GetDailyBrimhaulRemainingTime(), 3600);
    // One second more than remains, to show that the countdown stops at 0 and does not go
    // negative.
    engine::Clock::AdvanceSeconds(3601);
    EXPECT_EQ(game.UpdateDailyBrimhaulRemainingTime(), 0);

    // The answer "due now" arrives after the card has been played, and the reset is lost.
    server.Break("resetDaily", Fault::Nonsense);
    // The reset follows before the answer is in, so the late answer must not overwrite the
    // restarted countdown.
    game.GetDailyBrimhaulServerTime();
    game.ResetDailyBrimhaulTime();
    Settle();
    // The restart sets a full day of 86400 seconds on the device, and 400 seconds later 86000
    // remain.
    engine::Clock::AdvanceSeconds(400);
    EXPECT_EQ(game.UpdateDailyBrimhaulRemainingTime(), 86000);
}

}  // namespace
