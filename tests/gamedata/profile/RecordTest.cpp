/*
 * Checks what a login makes of the record that the server holds, be it new, incomplete, outdated,
 * mistyped or no record at all. LogInToRecord first lets the game build a complete record from an
 * empty one, then changes some fields and restarts, so that whatever is written back is due to
 * those changes. The other tests plant a record or a reply, log in, and compare the profile with
 * the server's fields.
 */
#include <json/writer.h>

#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/ProfileTest.h"

namespace slots {
namespace {

using test::Settle;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class RecordTest : public test::ProfileTest {
protected:
    // Logs in to a complete record with these changes, where null takes a field away. Returns
    // the fields that the game wrote back.
    std::vector<std::string> LogInToRecord(const std::string& changes) {
        server.PlantRecord("{}");
        LogIn();
        Json::Value record = server.Record();
        const Json::Value changed = ParseJson(changes).value();
        for (const std::string& key : changed.getMemberNames()) {
            record[key] = changed[key];
            // The assignment above has stored a null, which is not the same as a missing field, so
            // the key is removed again.
            if (changed[key].isNull()) record.removeMember(key);
        }
        server.PlantRecord(Json::FastWriter().write(record));

        const size_t writes = server.Requests("User.setData").size();
        // The first login has already announced itself, and the check below is for exactly one
        // notice from the restart.
        ready.texts.clear();
        Restart();
        EXPECT_THAT(ready.texts, SizeIs(1));
        // An unchanged count means that the login wrote nothing. Without this check, the last
        // write of the first login would be taken for a new one.
        if (server.Requests("User.setData").size() == writes) return {};
        return LastParams("User.setData")[1].getMemberNames();
    }
};

TEST_F(RecordTest, ANewPlayerIsReadyOnlyOnceTheWholeRecordIsStored) {
    server.Stall("User.setData");
    Player().SetUserID(kUser);
    Player().GetUserData();
    // Waits until the write has reached the server, which holds it. The profile must not be
    // announced while that write is unanswered.
    test::DeliverUntil([&] { return !server.Requests("User.setData").empty(); });
    EXPECT_THAT(ready.texts, IsEmpty());
    server.Release();
    Settle();

    EXPECT_THAT(ready.texts, SizeIs(1));
    EXPECT_TRUE(GameUtil::welcomeBonusPending);
    ExpectBalanceEverywhere(20'000);
    EXPECT_EQ(Player().GetJoiningDate(), "3-9-2024");
    EXPECT_THAT(server.Record().getMemberNames(), SizeIs(38));
    const std::pair<const char*, const char*> fields[] = {
        {"blobVersion", "18"},  {"sessionCount", "0"},     {"joiningDate", "1710000000000"},
        {"ktObj", "()"},        {"name", "Guest Tolvane"}, {"middleName_", "null"},
        {"achievements_", "{}"}};
    for (const auto& [key, text] : fields) EXPECT_EQ(server.Field(key), text) << key;
}

TEST_F(RecordTest, OnlyWhatIsMissingOrMistypedIsWrittenBack) {
    // Version 19 is left alone although the game writes 18, while 17 is raised. Some fields are
    // rewritten together: a bad ktObj takes queryParams with it, and a missing virality_count
    // brings back six fields.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"{}", {}},
        {R"({"blobVersion": {"N": "19"}})", {}},
        {R"({"xp": null})", {"xp"}},
        {R"({"maxWin": {"S": "5"}, "ktObj": []})", {"maxWin", "ktObj", "queryParams"}},
        {R"({"achievements_": {"S": "{broken"}})", {"achievements_"}},
        {R"({"blobVersion": {"N": "17"}, "crossPromosShown": null})",
         {"blobVersion", "crossPromosShown"}},
        {R"({"virality_count": null})",
         {"virality_count", "virality_factor", "activity_count", "activity_factor",
          "monetization_count", "monetization_factor"}},
    };
    for (const auto& [changes, written] : cases) {
        EXPECT_THAT(LogInToRecord(changes), UnorderedElementsAreArray(written)) << changes;
    }
}

TEST_F(RecordTest, AnOldRecordIsUpgradedWithoutLosingWhatItHolds) {
    server.PlantRecord(R"({
        "blobVersion": {"N": "12"}, "joiningDate": {"N": "1394150400000"},
        "coins": {"N": "5000000000"}, "xp": {"N": "300"}, "maxWin": {"N": "3000000000"},
        "totalSpin": {"N": "40"}, "totalFreespin": {"N": "8"}, "totalBonus": {"N": "2"},
        "achievements_": {"S": "{\"a_3\":1}"}, "lastBonusTime": {"N": "1709999000000"}})");
    LogIn();

    ExpectBalanceEverywhere(5'000'000'000);
    EXPECT_FALSE(GameUtil::welcomeBonusPending);
    EXPECT_EQ(server.Field("blobVersion"), "18");
    EXPECT_EQ(server.Field("sessionCount"), "21");
    // The stored time is midnight UTC at the start of 7 March 2014. A time zone west of it would
    // show the 6th, so this relies on the fixture's TZ setting.
    EXPECT_EQ(Player().GetJoiningDate(), "3-7-2014");
    EXPECT_EQ(Player().GetLevel(), 2);
    EXPECT_EQ(Player().GetMaxWIn(), 3'000'000'000);
    EXPECT_EQ(Player().GetTotalSpins(), 40);
    EXPECT_EQ(Player().GetTotalFreeSpins(), 8);
    EXPECT_EQ(Player().GetBonusRounds(), 2);
    EXPECT_TRUE(Player().IsAchieved("a_3"));
    EXPECT_FALSE(Player().IsAchieved("a_4"));
    EXPECT_EQ(GameUtil::GetInstance()->getLastBonusTime(), kNow - 1000);
    // The record holds milliseconds and the game seconds. The last bonus was 1000 seconds ago, so
    // 3600 - 1000 = 2600 seconds of the hour remain.
    EXPECT_THAT(Reported("reminder"), ElementsAre("2600"));
}

TEST_F(RecordTest, ExperiencePastTheTableGivesTheHighestLevel) {
    LogInWith(100, 2'000'000'000);
    EXPECT_EQ(Player().GetLevel(), 50);
    EXPECT_NE(Player().GetLevelName(), "Stowaway");
}

TEST_F(RecordTest, ABrokenLevelTableCostsNoExperience) {
    // These levels have an id and nothing else. Whatever level comes of that, the 900 points must
    // stay in the profile and on the server.
    test::LoadGameContent(R"({"levels": [{"id": "1"}, {"id": "2"}]})");
    LogInWith(100, 900);
    EXPECT_EQ(Player().GetXP(), 900);
    EXPECT_EQ(server.Field("xp"), "900");
}

TEST_F(RecordTest, AReplyWithoutARecordChangesNothing) {
    for (const char* reply :
         {"<html>", "[]", R"({"result": 3})", R"({"result": {"success": 1, "user": {}}})",
          R"({"result": {"success": 0, "requestTime": 1, "user": {}}})",
          R"({"result": {"success": 1, "requestTime": 1e300, "user": []}})"}) {
        server.ReplyWith("User.getData", reply, 1);
        LogIn();
    }
    // Six replies and six requests: a reply that cannot be used is neither asked for again nor
    // followed by a write.
    EXPECT_THAT(server.Requests(), SizeIs(6));
    EXPECT_THAT(ready.texts, IsEmpty());
    EXPECT_EQ(Player().GetTotalCoins(), 0);
}

TEST_F(RecordTest, ANewAccountInheritsNothingFromThePlayerBefore) {
    LogInWith(2'000'000);
    Spin(500);
    Player().SetCrossPromoShown("7");
    Player().ResetInstance();
    LogIn("somebody else");

    EXPECT_EQ(Player().GetTotalSpins(), 0);
    EXPECT_EQ(Player().GetMaxWIn(), 0);
    EXPECT_FALSE(Player().IsAchieved("a_22"));
    EXPECT_FALSE(Player().IsAchievementObtained());
    EXPECT_FALSE(Player().IsCrossPromoShown("7"));
    // With the reward of the millionaire's achievement, whose popup nobody collected.
    EXPECT_EQ(server.Field("coins"), "2001500");
}

TEST_F(RecordTest, ThisDevicesIdsAreMergedWithTheRecords) {
    const std::string device = tolvane::Misc().GetDeviceID();
    tolvane::Misc().SaveString("PushRegistrationID", "mine");
    LogInToRecord(R"({"pushids_": ["old", "", "mine"], "deviceids_": 5})");
    Player().SetAndroidPushId();
    Settle();

    // This device's id goes to the front, the empty entry is dropped, and "mine" is not listed
    // twice. The number in deviceids_ is no list, so it gives way to a new one.
    EXPECT_THAT(LeadingStrings(server.Record()["pushids_"]), ElementsAre("mine", "old"));
    EXPECT_THAT(LeadingStrings(server.Record()["deviceids_"]), ElementsAre(device));
    // A spin report's body ends in a line break, but this request ends at its closing brace.
    EXPECT_EQ(server.Requests("pushids_").back().body.back(), '}');
}

}  // namespace
}  // namespace slots
