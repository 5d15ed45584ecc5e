// The instance, its requests and their replies.

#include "gamedata/config/GameData.h"

#include "Notifications.h"
#include "bridge/MiscAdapter.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/json/TVEJson.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/channel/ServerCall.h"
#include "gamedata/config/CrossPromoGame.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

using tolvane::Misc;

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kDailySpinReels = 5;

// The holder is allocated once and never deleted, so no GameData is destroyed by static
// destruction at program exit.
engine::Ref<GameData>& Instance() {
    static auto* instance = new engine::Ref<GameData>;
    return *instance;
}

// For a reply that the game needs. One that it cannot use is announced as such, at once, so that
// nobody waits for it.
void ReadNeededReply(const char* what, const char* announcement,
                     const std::function<void()>& read) {
    // Reading comes before posting, so whoever reacts to the announcement finds the new data
    // already stored.
    tolvane::Post(TryReading(what, read) ? std::string(announcement)
                                         : notification::Unusable(announcement));
}

// For a reply that the game can do without: it is announced whatever it holds, so that it never
// keeps the player waiting.
void ReadOptionalReply(const char* what, const std::string& reply, const char* announcement,
                       const std::function<void(const Row& result)>& read) {
    // The reply is parsed inside the lambda, so that text that is not JSON also fails under
    // TryReading and the announcement still follows. A failed read leaves the earlier values in
    // place.
    TryReading(what, [&] { read(ServerDocument(reply).Result()); });
    tolvane::Post(announcement);
}

// Nor does a call for such a reply wait for the server to come back.
ServerCall::FailureHandler GoOnWithout(const char* announcement) {
    // Fits calls that are never resent, which fail once and are over. On a call that resends, each
    // CallFailure::Resent would announce as well, before any reply had come.
    return [announcement](CallFailure) { tolvane::Post(announcement); };
}

engine::Ref<CrossPromoGame> ReadCrossPromo(const Row& entry) {
    return engine::MakeRef<CrossPromoGame>(entry.Text("id"), entry.Text("package"),
                                           entry.Text("url"), entry.Coins("coins"));
}

// Tells a missing or malformed spin by false rather than by throwing. Only numbers count:
// [3,1,4,1,5] holds a spin, [3,1,null,1,5] has four numbers and does not, and more than five are
// accepted.
bool HoldsDailySpin(const Row& result) {
    const TVEJson::Value* stops = result.object().Find("dailySpin");
    if (!stops || stops->getType() != TVEJson::Type::Array) return false;
    int numbers = 0;
    for (const TVEJson::Value& stop : *stops) numbers += stop.getType() == TVEJson::Type::Number;
    return numbers >= kDailySpinReels;
}

}  // namespace

// Each request has a ServerCall of its own, so sending or purging one leaves the others alone. The
// two marked Resend::Never are those sent with GoOnWithout: a single error ends them and still
// brings their announcement.
struct GameData::Calls {
    ServerCall config{notification::kGetGameConfig};
    ServerCall content{notification::kGetGameData};
    ServerCall contentVersion{notification::kGetGameDataVersion};
    ServerCall catalogue{notification::kGetMachineConfig};
    ServerCall crossPromo{notification::kGetCrossPromo, Resend::Never};
    ServerCall bonusSpin{notification::kDoBonusSpin, Resend::Never};
    ServerCall dailyTime{notification::kDailyBrimhaul};
    ServerCall dailyReset{notification::kResetDailyBrimhaul};
};

// The holder owns the instance. Ask again rather than keep the pointer, since ForceResetInstance
// drops that reference.
GameData* GameData::GetInstance() {
    engine::Ref<GameData>& instance = Instance();
    if (!instance) instance = engine::MakeRef<GameData>();
    return instance.get();
}

void GameData::ResetInstance() {
    GetInstance()->ResetBonuses();
    GetInstance()->ForgetCachedAnswers();
}

void GameData::ForceResetInstance() { Instance() = nullptr; }

GameData::GameData() : calls_(std::make_unique<Calls>()) {}
// Defined here, where Calls is complete, because the unique_ptr must be able to delete it. The
// calls end with the instance and run no handler afterwards, which is why the requests can bind a
// bare `this`.
GameData::~GameData() = default;

void GameData::ForgetCachedAnswers() {
    betAmounts_.reset();
    freeSpinRules_.reset();
    outOfCoinsPackID_.reset();
}

void GameData::PurgeGameDataDataConnections() {
    // A purged call runs neither handler, so its announcement does not come unless the request is
    // sent again. The version, cross-promotion and two daily calls go on.
    calls_->config.Purge();
    calls_->content.Purge();
    calls_->catalogue.Purge();
    calls_->bonusSpin.Purge();
}

void GameData::GetGameConfig() {
    calls_->config.Send(
        RequestText("GameData.getGameConfig", {Misc().GetGameVersion(), Misc().GetPlatform()}),
        std::bind_front(&GameData::GetGameConfigResponse, this));
}

void GameData::GetGameConfigResponse(const std::string& reply) {
    ReadNeededReply("the game configuration", notification::kClientGetGameConfig, [&] {
        const ServerDocument config(reply);
        config.Result().Child("gameConfig");  // An error reply must not replace a good document.
        gameConfigDocument_ = config;
    });
}

void GameData::GetGameData() {
    calls_->content.Send(RequestText("GameData.getGameData", {Json::nullValue}),
                         std::bind_front(&GameData::GetGameDataResponse, this));
}

void GameData::GetGameDataResponse(const std::string& reply) {
    ReadNeededReply("the game content", notification::kClientGetGameData, [&] {
        const ServerDocument content(reply);
        const Table levels = content.Result().Child("content").List("levels");
        // With ids 1 to 51 in the table, index 49 is read and the maximum level is 50. This is
        // also the last read that can throw, so the level and the document below change together
        // or not at all.
        maxLevel_ = levels[levels.size() - 2].Int("id");  // The last entry only closes the table.
        gameContentDocument_ = content;
        // Answers worked out from the former content must not outlive it.
        ForgetCachedAnswers();
    });
}

void GameData::GetGameDataVersion() {
    calls_->contentVersion.Send(RequestText("GameData.getGameDataVersion", {Json::nullValue}),
                                std::bind_front(&GameData::GetGameDataVersionResponse, this));
}

void GameData::GetGameDataVersionResponse(const std::string& reply) {
    ReadOptionalReply("the content version", reply, notification::kClientGetGameDataVersion,
                      [this](const Row& result) { contentDataVersion_ = result.Text("version"); });
}

void GameData::GetMachineConfig() {
    const GameUtil& device = *GameUtil::GetInstance();
    calls_->catalogue.Send(RequestText("GameData.getMachineConfig",
                                       {device.GetDeviceResolution(), device.GetDeviceType(),
                                        Misc().GetGameVersion(), Misc().GetPlatform()}),
                           std::bind_front(&GameData::GetMachineConfigResponse, this));
}

void GameData::GetMachineConfigResponse(const std::string& reply) {
    ReadNeededReply("the machine catalogue", notification::kClientGetMachineConfig, [&] {
        // The entries are read before Replace is called, so a reply without "machines" leaves the
        // old catalogue standing.
        catalogue_.Replace(ServerDocument(reply).Result().Entries("machines"));
        // Set only once the catalogue has been replaced; a failed read skips it.
        GameUtil::GetInstance()->SetMachineAttributesLoaded();
    });
}

void GameData::GetCrossPromo() {
    calls_->crossPromo.Send(RequestText("User.getCrossPromo", {Misc().GetPlatform()}),
                            std::bind_front(&GameData::GetCrossPromoResponse, this),
                            GoOnWithout(notification::kClientGetCrossPromo));
}

void GameData::GetCrossPromoResponse(const std::string& reply) {
    const auto read = [](const Row& result) {
        GameUtil::CrossPromoGames games;
        for (const Row& entry : result.Entries("data")) {
            // Each entry is read on its own: if the second of three lacks its "url", the other two
            // are still kept.
            TryReading("a cross promotion", [&] { games.push_back(ReadCrossPromo(entry)); });
        }
        // Not reached when "data" is missing, so the earlier list stays; an empty "data" replaces
        // it with an empty list.
        GameUtil::GetInstance()->SetCrossPromoGames(std::move(games));
    };
    ReadOptionalReply("the cross promotions", reply, notification::kClientGetCrossPromo, read);
}

void GameData::DoBonusSpinCall(const std::string& place) {
    calls_->bonusSpin.Send(
        RequestText("SlotMachines.doBonusSpinCall", {Player().GetUserID(), place}),
        std::bind_front(&GameData::DoBonusSpinCallResponse, this),
        GoOnWithout(notification::kClientDoBonusSpin));
}

void GameData::DoBonusSpinCallResponse(const std::string& reply) {
    const auto read = [this](const Row& result) {
        // Throws when "firstVisit" is missing, before either flag has changed.
        firstVisitBonus_ = result.Number("firstVisit") == 1;
        // On a first visit the daily spin's flag keeps its value. Otherwise it follows the reply:
        // "firstVisit" 0 with five stops turns it on, with four turns it off.
        if (!firstVisitBonus_) dailySpinActive_ = HoldsDailySpin(result);
    };
    ReadOptionalReply("the daily spin", reply, notification::kClientDoBonusSpin, read);
}

void GameData::GetDailyBrimhaulServerTime() {
    // The flag stays up while the call is resent, and comes down when the countdown is restarted.
    dailyCountdown_.BeginSync();
    calls_->dailyTime.Send(RequestText("User.getDailyBrimhaulTime", {Player().GetUserID()}),
                           std::bind_front(&GameData::GetDailyBrimhaulTimeResponse, this));
}

void GameData::GetDailyBrimhaulTimeResponse(const std::string& reply) {
    TryReading("the daily countdown", [&] {
        // Restart limits the value, so -5 counts as 0 and the bonus is due at once. If the number
        // is missing, the countdown runs on as it was.
        dailyCountdown_.Restart(ServerDocument(reply).Result().Number("remainingTime"));
    });
}

// The day starts on the device at once, so that a slow or lost reply gives no second free card.
// An answer still on its way would be about the day before.
void GameData::ResetDailyBrimhaulTime() {
    // This also ends a sync in progress, which the call purged next can no longer do.
    dailyCountdown_.Restart(kSecondsPerDay);
    calls_->dailyTime.Purge();
    calls_->dailyReset.Send(RequestText("User.resetDailyBrimhaulTime", {Player().GetUserID()}),
                            std::bind_front(&GameData::ResetDailyBrimhaulTimeResponse, this));
}

void GameData::ResetDailyBrimhaulTimeResponse(const std::string& reply) {
    TryReading("the daily countdown's reset", [&] {
        // Read only for its exception: without "msg" the restart below is skipped, and the
        // countdown begun with the request goes on.
        ServerDocument(reply).Result().Text("msg");  // An error reply has none.
        // Counts the full day again from the reply. If that took 3 seconds, the remaining time
        // goes from 86,397 back to 86,400.
        dailyCountdown_.Restart(kSecondsPerDay);
    });
}

}  // namespace slots
