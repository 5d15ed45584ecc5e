/*
 * Runs the login as a chain: an answer raises a flag, a later step takes the flag and sends the
 * request that leads to the next answer. StepLogin covers the start, up to the user id, and
 * StepOrder then follows one of four tables chosen by the kind of login. Await ties a server
 * request to its answer and to the notice that the answer is unusable. The limit grows along the
 * way and reaches 100 with the answer to the bonus spin call, the last action in each table.
 */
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

// In a table, zero means that the limit stays as it is, so zero cannot be given as a real limit.
constexpr int kSameLimit = 0;
constexpr int kGuestStartLimit = 15;
constexpr int kLastLimit = 100;

using F = LoginFlags;
constexpr LoginFlag kCanStartDataFetch{&F::getCanStartDataFetch, &F::setCanStartDataFetch};
constexpr LoginFlag kGotUniqueUserID{&F::getGotUniqueUserID, &F::setGotUniqueUserID};
constexpr LoginFlag kLoggedIn{&F::getLoggedIn, &F::setLoggedIn};
constexpr LoginFlag kGotFBUserData{&F::getGotFBUserData, &F::setGotFBUserData};
constexpr LoginFlag kGotFBFriendsData{&F::getGotFBFriendsData, &F::setGotFBFriendsData};
constexpr LoginFlag kDataSyncd{&F::getDataSyncd, &F::setDataSyncd};
constexpr LoginFlag kGotGameData{&F::getGotGameData, &F::setGotGameData};
constexpr LoginFlag kGotMachineConfig{&F::getGotMachineConfig, &F::setGotMachineConfig};
constexpr LoginFlag kGotUserData{&F::getGotUserData, &F::setGotUserData};
constexpr LoginFlag kGotMachineUnlockData{&F::getGotMachineUnlockData, &F::setGotMachineUnlockData};
constexpr LoginFlag kGotFriendsData{&F::getGotFriendsData, &F::setGotFriendsData};
constexpr LoginFlag kGotCrossPromo{&F::getGotCrossPromo, &F::setGotCrossPromo};

GameUtil& Game() { return *GameUtil::GetInstance(); }
GameData& Content() { return *GameData::GetInstance(); }
veltrano::VTFacebookAdapter& Social() { return *veltrano::VTFacebookAdapter::GetInstance(); }

}  // namespace

// The tables are built once, but the choice is made on each call. When a failed social login falls
// back to a guest, the next step already comes from a guest table.
const LoginSequence::Order& LoginSequence::OrderInForce() {
    using L = LoginSequence;
    // clang-format off
    static const Order kGuestFirstLogin = {
        {kLoggedIn,             kSameLimit, {&L::GetGameData}},
        {kGotGameData,          45,         {&L::ReadGameData, &L::GetMachineConfig}},
        {kGotMachineConfig,     70,         {&L::GetUserData}},
        {kGotUserData,          90,         {&L::GetMachineUnlockData}},
        {kGotMachineUnlockData, kSameLimit, {&L::GetCrossPromo}},
        {kGotCrossPromo,        kSameLimit, {&L::DoBonusSpinCall}},
    };
    // The two requests of the second row go out together, but only the unlock data moves the order
    // on: no row here takes kGotMachineConfig.
    static const Order kGuestRelogin = {
        {kLoggedIn,             70,         {&L::GetUserData}},
        {kGotUserData,          kSameLimit, {&L::GetMachineConfig, &L::GetMachineUnlockData}},
        {kGotMachineUnlockData, 90,         {&L::DoBonusSpinCall}},
    };
    // The id request in the second row leads to the third by way of StepLogin, which takes
    // kGotUniqueUserID and, for a social login, raises kGotFBFriendsData.
    static const Order kSocialFirstLogin = {
        {kLoggedIn,             kSameLimit, {&L::PopulateUserDetails}},
        {kGotFBUserData,        15,         {&L::GetUniqueUserIDFromServer}},
        {kGotFBFriendsData,     45,         {&L::GetGameData}},
        {kGotGameData,          kSameLimit, {&L::ReadGameData, &L::GetMachineConfig}},
        {kGotMachineConfig,     70,         {&L::GetUserData}},
        {kGotUserData,          98,         {&L::GetMachineUnlockData}},
        {kGotMachineUnlockData, kSameLimit, {&L::GetFriendsData}},
        {kGotFriendsData,       kSameLimit, {&L::GetCrossPromo}},
        {kGotCrossPromo,        kSameLimit, {&L::LoadData, &L::DoBonusSpinCall}},
    };
    // The user data is requested only after the accounts have been synchronised. As in the guest's
    // repeated login, the machine configuration is requested but has no row of its own.
    static const Order kSocialRelogin = {
        {kLoggedIn,             kSameLimit, {&L::PopulateUserDetails}},
        {kGotFBUserData,        15,         {&L::GetUniqueUserIDFromServer}},
        {kGotFBFriendsData,     45,         {&L::SyncAccounts}},
        {kDataSyncd,            70,         {&L::GetUserData}},
        {kGotUserData,          98,         {&L::GetMachineConfig, &L::GetMachineUnlockData}},
        {kGotMachineUnlockData, kSameLimit, {&L::GetFriendsData}},
        {kGotFriendsData,       kSameLimit, {&L::LoadData, &L::DoBonusSpinCall}},
    };
    // clang-format on
    if (Game().IsFBLogin()) return Game().IsReLogin() ? kSocialRelogin : kSocialFirstLogin;
    return Game().IsReLogin() ? kGuestRelogin : kGuestFirstLogin;
}

// Only raises a flag, so the fetch begins in the next StepLogin and not inside the caller.
void LoginSequence::Start() { flags_.setCanStartDataFetch(true); }

void LoginSequence::Abandon() {
    observations_.Clear();
    // Without this, a flag already raised would still send its request at the next step. The limit
    // is kept.
    flags_ = {};
}

void LoginSequence::StepLogin() {
    if (Take(kCanStartDataFetch)) {
        StartDataFetch();
    } else if (Take(kGotUniqueUserID)) {
        if (Game().IsFBLogin()) {
            GotFBFriendsData();
        } else {
            // A guest's user id is the unique game id. Raising the flag here lets StepOrder take
            // its first row in the same frame.
            Player().SetUserID(Player().getUniqueGameID());
            flags_.setLoggedIn(true);
        }
    }
}

void LoginSequence::StepOrder() {
    for (const Step& step : OrderInForce()) {
        if (!Take(step.flag)) continue;
        // The limit rises once the awaited answer is in, before the next request goes out. A
        // guest's first login goes through 15, 45, 70, 90 and 100.
        if (step.limit != kSameLimit) setLimit(step.limit);
        for (const auto action : step.actions) (this->*action)();
        // One row a call. An action can raise the next flag at once, as GetFriendsData does, and
        // that row then waits for the next frame.
        return;
    }
}

// Reading and lowering belong together, so that one answer cannot set off its step twice.
bool LoginSequence::Take(LoginFlag flag) {
    const bool raised = (flags_.*flag.get)();
    (flags_.*flag.set)(false);
    return raised;
}

// Call it before sending the request, so that an immediate answer is heard. The name is kept as a
// bare pointer and must outlive the observation.
void LoginSequence::Await(const char* name, Action response) {
    const std::string unusable = notification::Unusable(name);
    observations_.Add(name, [this, name, unusable, response] {
        // Both observers go with the first usable answer, so a repeated notification does not
        // raise the flag again.
        observations_.Remove(name);
        observations_.Remove(unusable);
        listener_.answered();
        (this->*response)();
    });
    observations_.Add(unusable, [this] { listener_.failed(); });
}

void LoginSequence::StartDataFetch() {
    Game().SetDeviceID(Misc().GetDeviceID());
    if (!Game().IsFBLogin()) {
        setLimit(kGuestStartLimit);
        GetUniqueUserIDFromServer();
        return;
    }
    ObserveSocialNetwork();
    // An open session skips kLoggedIn and the first row of the table: the details are requested
    // directly, and the order picks up at kGotFBUserData.
    if (Social().IsLoggedIn()) {
        PopulateUserDetails();
    } else {
        Social().LogIntoFBWithPresetPermissions();
    }
}

void LoginSequence::ReStartLoading() {
    // Reads back the value that SessionFBOpened has just stored, so the second start takes the
    // guest's way.
    Game().SetFBLogin(Misc().GetBoolean(stored_key::kFBLogin, false));
    Start();
}

void LoginSequence::ObserveSocialNetwork() {
    // One handler serves both names, because the text sent along decides: "true" means opened,
    // anything else means not.
    for (const char* name : {notification::kFBLoginSuccess, notification::kFBLoginFail}) {
        observations_.Add(
            name, [this](engine::Object* data) { SessionFBOpened(TextOf(data) == "true"); });
    }
    observations_.Add(notification::kFBUserDataReceived, [this] { GotFBUserData(); });
    observations_.Add(notification::kFBFriendsDataRecieved, [this] { GotFBFriendsData(); });
}

void LoginSequence::SessionFBOpened(bool opened) {
    listener_.answered();
    // Must be stored before ReStartLoading, which reads it again.
    Misc().SaveBoolean(stored_key::kFBLogin, opened);
    if (opened) {
        flags_.setLoggedIn(true);
    } else {
        ReStartLoading();  // As a guest, this time.
    }
}

void LoginSequence::PopulateUserDetails() { Social().PopulateUserDetails(); }

void LoginSequence::GotFBUserData() {
    UserData& player = Player();
    player.SetUserName(Social().GetUserName());
    // Here the network's id becomes the user id; unlike a guest's, it is not replaced by the game
    // id in StepLogin.
    player.SetUserID(Social().GetUserID());
    player.SetGender(Social().GetGender());
    player.SetFirstName(Social().GetFirstName());
    player.SetLastName(Social().GetLastName());
    player.SetEmail(Social().GetEmail());
    flags_.setGotFBUserData(true);
    listener_.answered();
}

// Reached in two ways: from the network's own notification and from StepLogin once the unique id
// is known.
void LoginSequence::GotFBFriendsData() {
    flags_.setGotFBFriendsData(true);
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
    // Without an id no flag is raised, so no further step follows and the listener has to end the
    // loading.
    if (Player().getUniqueGameID().empty()) {
        engine::LogFailure("The server gave this device no game id");
        listener_.failed();
        return;
    }
    Misc().SaveString(stored_key::kUniqueGameID, Player().getUniqueGameID());
    flags_.setGotUniqueUserID(true);
}

void LoginSequence::SyncAccounts() {
    Await(notification::kClientSyncData, &LoginSequence::SyncAccountsResponse);
    Player().SyncAccounts();
}

void LoginSequence::GetGameData() {
    Await(notification::kClientGetGameData, &LoginSequence::GetGameDataResponse);
    Content().GetGameData();
}

// Runs as a step, not inside the answer's observer, so whatever it throws leaves through StepOrder
// to the caller.
void LoginSequence::ReadGameData() {
    Content().SetPayTableValues();
    Content().SetAchievementCount();
}

void LoginSequence::GetMachineConfig() {
    Await(notification::kClientGetMachineConfig, &LoginSequence::GetMachineConfigResponse);
    Content().GetMachineConfig();
}

void LoginSequence::GetUserData() {
    Await(notification::kClientGetUserData, &LoginSequence::GetUserDataResponse);
    Player().GetUserData();
}

void LoginSequence::GetUserDataResponse() {
    flags_.setGotUserData(true);
    // This call and the next are made without an Await, so no step here depends on their answers.
    Player().GetFBAppUserID();
    Content().GetDailyBrimhaulServerTime();
}

void LoginSequence::GetMachineUnlockData() {
    Await(notification::kClientGetMachineUnlockData, &LoginSequence::GetMachineUnlockDataResponse);
    Player().GetUnlockedMachines();
}

void LoginSequence::GetCrossPromo() {
    Await(notification::kClientGetCrossPromo, &LoginSequence::GetCrossPromoResponse);
    Content().GetCrossPromo();
}

void LoginSequence::DoBonusSpinCall() {
    Await(notification::kClientDoBonusSpin, &LoginSequence::DoBonusSpinCallResponse);
    Content().DoBonusSpinCall("lobby");
}

// Raises no flag, as no step is left. The limit of 100 is what lets the progress bar run to its
// end and the lobby open.
void LoginSequence::DoBonusSpinCallResponse() { setLimit(kLastLimit); }

}  // namespace slots
