#pragma once

#include <functional>
#include <vector>

#include "framework/services/Observations.h"
#include "screens/loading/LoginFlags.h"

namespace slots {

// Logs the player in and fetches what the lobby needs, in one of four fixed orders: as a guest or
// with the social network, for the first time or again. It takes one step a frame.
class LoginSequence {
public:
    struct Listener {
        std::function<void()> answered;  // Something came from the server or the social network.
        std::function<void()> failed;    // The sequence cannot go on.
    };

    explicit LoginSequence(Listener listener) : listener_(std::move(listener)) {}

    // Once the configuration allows it.
    void Start();
    // Hears no more answers.
    void Abandon();

    // Both once a frame, in this order. They throw what a query of the game content throws.
    void StepLogin();
    void StepOrder();

    // The progress, in percent, that the steps so far have earned. 100 comes with the last answer.
    int getLimit() const { return limit_; }

private:
    using Action = void (LoginSequence::*)();

    struct Step {
        LoginFlag flag;
        int limit;
        std::vector<Action> actions;
    };
    using Order = std::vector<Step>;

    static const Order& OrderInForce();

    void setLimit(int limit) { limit_ = limit; }
    // Whether the flag was raised; it is lowered.
    bool Take(LoginFlag flag);
    // Observes the notification until it has come once. The sequence fails when the answer has
    // come and cannot be used.
    void Await(const char* name, Action response);

    void StartDataFetch();
    void ReStartLoading();
    void ObserveSocialNetwork();
    void SessionFBOpened(bool opened);
    void PopulateUserDetails();
    void GotFBUserData();
    void GotFBFriendsData();

    void GetUniqueUserIDFromServer();
    void GetUniqueUserIDFromServerResponse();
    void SyncAccounts();
    void SyncAccountsResponse() { flags_.setDataSyncd(true); }
    void GetGameData();
    void GetGameDataResponse() { flags_.setGotGameData(true); }
    void ReadGameData();
    void GetMachineConfig();
    void GetMachineConfigResponse() { flags_.setGotMachineConfig(true); }
    void GetUserData();
    void GetUserDataResponse();
    void GetMachineUnlockData();
    void GetMachineUnlockDataResponse() { flags_.setGotMachineUnlockData(true); }
    void GetCrossPromo();
    void GetCrossPromoResponse() { flags_.setGotCrossPromo(true); }
    void DoBonusSpinCall();
    void DoBonusSpinCallResponse();

    // The lobby shows no friends, so there is nothing of theirs to wait for or to load.
    void GetFriendsData() { GetFriendsDataResponse(); }
    void GetFriendsDataResponse() { flags_.setGotFriendsData(true); }
    void LoadData() {}

    Listener listener_;
    LoginFlags flags_;
    int limit_ = 1;
    tolvane::Observations observations_;
};

}  // namespace slots
