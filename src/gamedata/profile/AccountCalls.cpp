#include "gamedata/profile/AccountCalls.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/BlobAttribute.h"
#include "gamedata/profile/Platform.h"
#include "gamedata/profile/RecordFields.h"

namespace slots {

using namespace BlobAttribute;
using tolvane::Misc;

namespace {

constexpr char kUserIDPrefix[] = "slots_";
constexpr int64_t kSocialIDOffset = 235;
constexpr char kNoID[] = "EMPTY";
constexpr char kFeedbackSubject[] = "Customer FeedBack - Mobile";

Json::Value TextOrNull(const std::string& text) {
    return text.empty() ? Json::Value() : Json::Value(text);
}

// An empty set is left out.
void AddTextSet(Json::Value& update, const char* key, const std::vector<std::string>& texts) {
    if (!texts.empty()) update[key] = CreateJsonToSetData(JsonArray(texts), kTextSet);
}

}  // namespace

std::string DeviceUserID(const std::string& deviceID) { return kUserIDPrefix + deviceID; }

std::string StoredGameID() { return Misc().GetString(stored_key::kUniqueGameID, kNoID); }

std::string SocialUserID(const std::string& numericID) {
    return kUserIDPrefix + std::to_string(AddAmounts(engine::ToInt64(numericID), kSocialIDOffset));
}

void AccountCalls::FetchGameID() {
    const std::string stored = StoredGameID();
    if (stored == kNoID) return AskForGameID();

    profile_.uniqueGameID = stored;
    tolvane::Post(notification::kClientGetUniqueID);
}

void AccountCalls::AskForGameID() {
    auto& network = *veltrano::VTFacebookAdapter::GetInstance();
    const bool social = GameUtil::GetInstance()->IsFBLogin();
    const bool vendor = CurrentPlatform().hasVendorIDs;
    const std::string device = Misc().GetDeviceID();
    calls_.Send(profile_call::kGetGameID,
                {TextOrNull(device == kNoID ? "" : DeviceUserID(device)),
                 TextOrNull(social ? SocialUserID(network.GetUserID()) : ""),
                 TextOrNull(vendor ? Misc().GetIdentifierForVendor() : ""),
                 TextOrNull(vendor ? Misc().GetAdvertisingIdentifier() : ""),
                 TextOrNull(social ? network.GetEmail() : "")},
                {[this](const std::string& reply) { OnGameID(reply); }});
}

void AccountCalls::OnGameID(const std::string& reply) {
    engine::Log("%s", reply.c_str());
    const std::optional<Json::Value> result = ResultOf(reply);
    if (!result) return;

    if (const auto id = StringOf(Member(Member(*result, "data"), "id")))
        profile_.uniqueGameID = *id;
    tolvane::Post(notification::kClientGetUniqueID);
}

void AccountCalls::LinkToSocialAccount() {
    Json::Value person;
    person["fbId"] = profile_.facebookID;
    person["firstName"] = profile_.details.firstName;
    person["lastName"] = profile_.details.lastName;
    person["name"] = profile_.details.userName;
    person["gender"] = profile_.details.gender;
    person["email"] = profile_.details.email;
    calls_.Send(profile_call::kLinkAccounts, {StoredGameID(), profile_.userID, person},
                Announcing(notification::kClientSyncData));
}

void AccountCalls::SendAppUserID(const std::string& id) {
    calls_.Send(profile_call::kSetAppUserID, {profile_.userID, TextUpdate("FBAppUserID", id)});
}

void AccountCalls::SendLastLogin() {
    const GameUtil& game = *GameUtil::GetInstance();
    const std::string login = engine::Format(
        "Version : %s || Device : %s || Resolution : %s", Misc().GetGameVersionName().c_str(),
        game.GetDeviceType().c_str(), game.GetDeviceResolution().c_str());
    calls_.Send(profile_call::kSetLastLogin,
                {profile_.userID, TextUpdate("lastMobileLogin", login)});
}

void AccountCalls::SendFeedback(const std::string& message) {
    Json::Value sender = TextUpdate("userID", profile_.userID);
    sender["version"] = CreateJsonToSetData(Misc().GetGameVersion(), kText);
    const RequestParams params{CurrentPlatform().appName, kFeedbackSubject, message, sender};
    engine::Log("%s", ProfileRequestText(profile_call::kSendFeedback.method, params).c_str());
    calls_.Send(profile_call::kSendFeedback, params);
}

void AccountCalls::SendPushIDs() {
    Json::Value update;
    AddTextSet(update, record_field::kPushIDs, profile_.pushIDs);
    AddTextSet(update, record_field::kDeviceIDs, profile_.deviceIDs);
    if (!update.empty()) calls_.Send(profile_call::kSetPushIDs, {profile_.userID, update});
}

void AccountCalls::SendPushKeys() {
    Json::Value update;
    AddTextSet(update, "apnskeys_", GameUtil::GetInstance()->APNSDeviceKeys());
    if (update.empty()) return;

    calls_.Send(profile_call::kSetPushKeys, {profile_.userID, update},
                Announcing(notification::kClientSetAPNSData));
}

}  // namespace slots
