/*
 * Turns the server's record into texts that are complete, and gathers on the way the update that
 * the server needs to hold the same. The constructor does all the completing: it judges the
 * version, walks the groups of fields and notes each default in both places. ReadInto then fills
 * the profile from those texts and relies on each key being there. The lists of ids and the time
 * of the last bonus have no defaults and are read straight from the record.
 */
#include "gamedata/profile/UserBlob.h"

#include <algorithm>

#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/BlobAttribute.h"
#include "gamedata/profile/IdSetText.h"
#include "gamedata/profile/RecordFields.h"
#include "gamedata/profile/UserData.h"

namespace slots {

using namespace record_field;
using BlobAttribute::kNumber;
using BlobAttribute::kText;

namespace {

// Raising this makes older records receive the new version number, even when they lack no field.
constexpr int kCurrentVersion = 18;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr char kNoPushID[] = "empty";

// In the order in which the record's versions brought them in.
std::vector<UserBlob::Group> FieldGroups(bool isNewRecord) {
    // In milliseconds, as the record keeps it; ReadInto divides by 1000 again, so 1700000000000
    // here becomes 1700000000 seconds for the date.
    const int64_t now = engine::Clock::Microseconds() / 1000;
    const int64_t welcomeBonus = GameData::GetInstance()->GetWelcomeBonusAmount();
    return {
        {{kJoiningDate, kNumber, std::to_string(now)}},
        {{kCoins, kNumber, std::to_string(welcomeBonus)}},
        {{kXp, kNumber, "0"}},
        {{"machinePreferences_", kText, "[]"}},
        {{"installStatus_", kText,
          R"({"liked":false,"installed":true,"shareLoot":false,"tournament":false,"invite":false})"}},
        {{"quests_", kText, "{}"}},
        {{"tutorialFinished_", kText, "false"}},
        {{kAchievements, kText, id_set::kEmpty}},
        {{"weeklyWin", kNumber, "0"}},
        {{kMaxWin, kNumber, "0"}},
        {{kTotalFreeSpins, kNumber, "0"}},
        {{kTotalSpins, kNumber, "0"}},
        {{kBonusRounds, kNumber, "0"}},
        {{"multiFriendsUserVO_", kText, R"({"totalInvitedFriendsArray":[],"id":1})"}},
        {{"giftReceivers_", kText, "[]"}},
        {{"queryParams", kText, "()"}, {"ktObj", kText, "()"}},
        {{"playedTournaments_", kText, "[]"}},
        {{"sessionCount", kNumber, isNewRecord ? "0" : "21"}, {"clickedDownload", kText, "false"}},
        {{"userLikes", kText, "{}"}},
        {{"publishDialogShownDate", kText, "null"}, {"likeDialogShownDate", kText, "null"}},
        {{kMonetizationFactor, kNumber, "0"},
         {kViralityFactor, kNumber, "0"},
         {kActivityFactor, kNumber, "0"},
         {kMonetizationCount, kNumber, "0"},
         {kViralityCount, kNumber, "0"},
         {kActivityCount, kNumber, "0"}},
        {{kCrossPromosShown, kText, id_set::kEmpty}},
    };
}

// Written once, together with the joining date, and never read.
UserBlob::Group IdentityFields(const PlayerProfile& profile) {
    // These do not go through Complete, so they replace whatever the record holds under the same
    // keys.
    const PersonalDetails& details = profile.details;
    return {
        {"gender", kText, details.gender},     {"firstName", kText, details.firstName},
        {"lastName", kText, details.lastName}, {"middleName_", kText, "null"},
        {"name", kText, details.userName},     {"email", kText, details.email},
        {"fbId", kText, profile.facebookID},
    };
}

std::string OwnPushID() {
    // The marker is also the fallback, so a missing id and a stored marker both end as an empty
    // text, which MergedIDs drops.
    const std::string id = tolvane::Misc().GetString(stored_key::kPushRegistrationID, kNoPushID);
    return id == kNoPushID ? "" : id;
}

}  // namespace

UserBlob::UserBlob(const Json::Value& record, const PlayerProfile& profile) : record_(record) {
    const Field versionField{kBlobVersion, kNumber, std::to_string(kCurrentVersion)};
    const std::optional<std::string> version = Read(versionField);
    isNew_ = !version;
    // A record without a version counts as new. One at 17 gets 18 written, while one at 18 or
    // above keeps its number.
    if (isNew_ || engine::ToInt(*version) < kCurrentVersion) WriteDefaults({versionField});

    for (const Group& group : FieldGroups(isNew_)) Complete(group);
    // The loop above has put a text under this key in either case, so at() cannot throw. A text
    // that does not parse as a set is replaced on the server as well.
    if (!id_set::IsValid(texts_.at(kAchievements))) {
        WriteDefaults({{kAchievements, kText, id_set::kEmpty}});
    }
    // Has to follow the loop, which is what puts a missing joining date into the update.
    if (upgrade_.isMember(kJoiningDate)) WriteDefaults(IdentityFields(profile));
}

void UserBlob::Complete(const Group& group) {
    for (const Field& field : group) {
        const std::optional<std::string> text = Read(field);
        // Starts the whole group over, fields already read included: with queryParams present and
        // ktObj missing, both become "()".
        if (!text) return WriteDefaults(group);
        texts_[field.key] = *text;
    }
}

void UserBlob::WriteDefaults(const Group& group) {
    for (const Field& field : group) {
        // The text serves the profile and the update serves the server; writing one without the
        // other would let them disagree until the next login.
        texts_[field.key] = field.defaultText;
        upgrade_[field.key] = BlobAttribute::CreateJsonToSetData(field.defaultText, field.type);
    }
}

std::optional<std::string> UserBlob::Read(const Field& field) const {
    return BlobAttribute::ReadFromRecord(record_, field.key, field.type);
}

std::optional<int64_t> UserBlob::LastBonusMilliseconds() const {
    // Accepts the time as decimal text or as a number. It gets no default, since a made-up time
    // would pass for a bonus already taken.
    const Json::Value& time = Member(Member(record_, kLastBonusTime), kNumber);
    return time.isString() ? engine::ToInt64(time.asString()) : WholeNumberOf(time);
}

void UserBlob::ReadInto(PlayerProfile& profile) const {
    profile.joiningDate =
        UserData::FormatDate(engine::ToInt64(texts_.at(kJoiningDate)) / kMillisecondsPerSecond);
    profile.progress.SetTotals(ReadTotals());
    // The key is in the update when the record had no achievements or none that could be read.
    if (upgrade_.isMember(kAchievements)) {
        profile.achievements.ClearText();
    } else {
        profile.achievements.Read(texts_.at(kAchievements));
    }
    profile.segmentation = ReadSegmentation();
    profile.crossPromosShownText = texts_.at(kCrossPromosShown);
    profile.pushIDs = MergedIDs(kPushIDs, OwnPushID());
    profile.deviceIDs = MergedIDs(kDeviceIDs, tolvane::Misc().GetDeviceID());
}

Totals UserBlob::ReadTotals() const {
    Totals totals;
    for (const Total& total : kTotals) total.read(totals, texts_.at(total.key));
    return totals;
}

Segmentation UserBlob::ReadSegmentation() const {
    const auto factor = [this](const char* key) {
        return std::strtof(texts_.at(key).c_str(), nullptr);
    };
    const auto count = [this](const char* key) { return engine::ToInt(texts_.at(key)); };
    return {factor(kMonetizationFactor), factor(kViralityFactor), factor(kActivityFactor),
            count(kMonetizationCount),   count(kViralityCount),   count(kActivityCount)};
}

// This device's own id first, then the others that the record holds.
std::vector<std::string> UserBlob::MergedIDs(const char* key, const std::string& ownID) const {
    std::vector<std::string> ids = LeadingStrings(Member(record_, key));
    // Taking the own id out before putting it in front avoids a duplicate: b, a, c with own id a
    // becomes a, b, c. Blanks go last, so an empty own id leaves just the record's ids.
    std::erase(ids, ownID);
    ids.insert(ids.begin(), ownID);
    std::erase(ids, "");
    return ids;
}

}  // namespace slots
