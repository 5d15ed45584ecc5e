#include "screens/loading/LoginSequence.h"

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/VTFacebookAdapter.h"
#include "engine/core/String.h"
#include "engine/system/Log.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {

using tolvane::Misc;

namespace {

constexpr int kSameLimit = 0;
constexpr int kGuestStartLimit = 15;
constexpr int kLastLimit = 100;

GameUtil& Game() { return *GameUtil::GetInstance(); }
GameData& Content() { return *GameData::GetInstance(); }
veltrano::VTFacebookAdapter& Social() { return *veltrano::VTFacebookAdapter::GetInstance(); }

}  // namespace

const LoginSequence::Order& LoginSequence::OrderInForce() {
    using enum Event;
    using L = LoginSequence;
    // clang-format off
    static const Order kGuestFirstLogin = {
        {LoggedIn,             kSameLimit, {&L::GetGameData}},
        {GotGameData,          45,         {&L::ReadGameData, &L::GetMachineConfig}},
        {GotMachineConfig,     70,         {&L::GetUserData}},
        {GotUserData,          90,         {&L::GetMachineUnlockData}},
        {GotMachineUnlockData, kSameLimit, {&L::GetCrossPromo}},
        {GotCrossPromo,        kSameLimit, {&L::DoBonusSpinCall}},
    };
    static const Order kGuestRelogin = {
        {LoggedIn,             70,         {&L::GetUserData}},
        {GotUserData,          kSameLimit, {&L::GetMachineConfig, &L::GetMachineUnlockData}},
        {GotMachineUnlockData, 90,         {&L::DoBonusSpinCall}},
    };
    static const Order kSocialFirstLogin = {
        {LoggedIn,             kSameLimit, {&L::PopulateUserDetails}},
        {GotFBUserData,        15,         {&L::GetUniqueUserIDFromServer}},
        {GotFBFriendsData,     45,         {&L::GetGameData}},
        {GotGameData,          kSameLimit, {&L::ReadGameData, &L::GetMachineConfig}},
        {GotMachineConfig,     70,         {&L::GetUserData}},
        {GotUserData,          98,         {&L::GetMachineUnlockData}},
        {GotMachineUnlockData, kSameLimit, {&L::GetFriendsData}},
        {GotFriendsData,       kSameLimit, {&L::GetCrossPromo}},
        {GotCrossPromo,        kSameLimit, {&L::DoBonusSpinCall}},
    };
    static const Order kSocialRelogin = {
        {LoggedIn,             kSameLimit, {&L::PopulateUserDetails}},
        {GotFBUserData,        15,         {&L::GetUniqueUserIDFromServer}},
        {GotFBFriendsData,     45,         {&L::SyncAccounts}},
        {DataSyncd,            70,         {&L::GetUserData}},
        {GotUserData,          98,         {&L::GetMachineConfig, &L::GetMachineUnlockData}},
        {GotMachineUnlockData, kSameLimit, {&L::GetFriendsData}},
        {GotFriendsData,       kSameLimit, {&L::DoBonusSpinCall}},
    };
    // clang-format on
    if (Game().IsFBLogin()) return Game().IsReLogin() ? kSocialRelogin : kSocialFirstLogin;
    return Game().IsReLogin() ? kGuestRelogin : kGuestFirstLogin;
}

void LoginSequence::Start() { Raise(Event::CanStartDataFetch); }

void LoginSequence::Abandon() {
    observations_.Clear();
    raised_.clear();
}

void LoginSequence::StepLogin() {
    if (Take(Event::CanStartDataFetch)) {
        StartDataFetch();
    } else if (Take(Event::GotUniqueUserID)) {
        if (Game().IsFBLogin()) {
            GotFBFriendsData();
        } else {
            Player().SetUserID(Player().getUniqueGameID());
            Raise(Event::LoggedIn);
        }
    }
}

void LoginSequence::StepOrder() {
    for (const Step& step : OrderInForce()) {
        if (!Take(step.event)) continue;
        if (step.limit != kSameLimit) setLimit(step.limit);
        for (const auto action : step.actions) (this->*action)();
        return;
    }
}

void LoginSequence::Await(const char* name, std::function<void()> response) {
    observations_.Add(name, [this, name, response = std::move(response)] {
        observations_.Remove(name);
        listener_.answered();
        response();
    });
}

void LoginSequence::Await(const char* name, Event event) {
    Await(name, [this, event] { Raise(event); });
}

void LoginSequence::StartDataFetch() {
    Game().SetDeviceID(Misc().GetDeviceID());
    if (!Game().IsFBLogin()) {
        setLimit(kGuestStartLimit);
        GetUniqueUserIDFromServer();
        return;
    }
    ObserveSocialNetwork();
    if (Social().IsLoggedIn()) {
        PopulateUserDetails();
    } else {
        Social().LogIntoFBWithPresetPermissions();
    }
}

void LoginSequence::ReStartLoading() {
    Game().SetFBLogin(Misc().GetBoolean(stored_key::kFBLogin, false));
    Start();
}

void LoginSequence::ObserveSocialNetwork() {
    for (const char* name : {notification::kFBLoginSuccess, notification::kFBLoginFail}) {
        observations_.Add(
            name, [this](engine::Object* data) { SessionFBOpened(TextOf(data) == "true"); });
    }
    observations_.Add(notification::kFBUserDataReceived, [this] { GotFBUserData(); });
    observations_.Add(notification::kFBFriendsDataRecieved, [this] { GotFBFriendsData(); });
}

void LoginSequence::SessionFBOpened(bool opened) {
    listener_.answered();
    Misc().SaveBoolean(stored_key::kFBLogin, opened);
    if (opened) {
        Raise(Event::LoggedIn);
    } else {
        ReStartLoading();  // As a guest, this time.
    }
}

void LoginSequence::PopulateUserDetails() { Social().PopulateUserDetails(); }

void LoginSequence::GotFBUserData() {
    UserData& player = Player();
    player.SetUserName(Social().GetUserName());
    player.SetUserID(Social().GetUserID());
    player.SetGender(Social().GetGender());
    player.SetFirstName(Social().GetFirstName());
    player.SetLastName(Social().GetLastName());
    player.SetEmail(Social().GetEmail());
    Raise(Event::GotFBUserData);
    listener_.answered();
}

void LoginSequence::GotFBFriendsData() {
    Raise(Event::GotFBFriendsData);
    listener_.answered();
}

// The id may come from the device, so this answer does not show that the server is there.
void LoginSequence::GetUniqueUserIDFromServer() {
    observations_.Add(notification::kClientGetUniqueID,
                      [this] { GetUniqueUserIDFromServerResponse(); });
    Player().GetUniqueUserIDFromServer();
}

void LoginSequence::GetUniqueUserIDFromServerResponse() {
    observations_.Remove(notification::kClientGetUniqueID);
    if (Player().getUniqueGameID().empty()) {
        engine::LogFailure("The server gave this device no game id");
        listener_.failed();
        return;
    }
    Misc().SaveString(stored_key::kUniqueGameID, Player().getUniqueGameID());
    Raise(Event::GotUniqueUserID);
}

void LoginSequence::SyncAccounts() {
    Await(notification::kClientSyncData, Event::DataSyncd);
    Player().SyncAccounts();
}

void LoginSequence::GetGameData() {
    Await(notification::kClientGetGameData, Event::GotGameData);
    Content().GetGameData();
}

void LoginSequence::ReadGameData() {
    Content().SetPayTableValues();
    Content().SetAchievementCount();
}

void LoginSequence::GetMachineConfig() {
    Await(notification::kClientGetMachineConfig, Event::GotMachineConfig);
    Content().GetMachineConfig();
}

void LoginSequence::GetUserData() {
    Await(notification::kClientGetUserData, [this] { GetUserDataResponse(); });
    Player().GetUserData();
}

void LoginSequence::GetUserDataResponse() {
    Raise(Event::GotUserData);
    Player().GetFBAppUserID();
    Content().GetDailyBrimhaulServerTime();
}

void LoginSequence::GetMachineUnlockData() {
    Await(notification::kClientGetMachineUnlockData, Event::GotMachineUnlockData);
    Player().GetUnlockedMachines();
}

void LoginSequence::GetCrossPromo() {
    Await(notification::kClientGetCrossPromo, Event::GotCrossPromo);
    Content().GetCrossPromo();
}

void LoginSequence::DoBonusSpinCall() {
    Await(notification::kClientDoBonusSpin, [this] { setLimit(kLastLimit); });
    Content().DoBonusSpinCall("lobby");
}

}  // namespace slots
