#pragma once

#include <functional>
#include <set>
#include <vector>

#include "framework/services/Observations.h"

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
    // What has happened, and waits for its step to be taken.
    enum class Event {
        CanStartDataFetch,
        GotUniqueUserID,
        LoggedIn,
        GotFBUserData,
        GotFBFriendsData,
        DataSyncd,
        GotGameData,
        GotMachineConfig,
        GotUserData,
        GotMachineUnlockData,
        GotFriendsData,
        GotCrossPromo,
    };

    struct Step {
        Event event;
        int limit;
        std::vector<void (LoginSequence::*)()> actions;
    };
    using Order = std::vector<Step>;

    static const Order& OrderInForce();

    void setLimit(int limit) { limit_ = limit; }
    void Raise(Event event) { raised_.insert(event); }
    bool Take(Event event) { return raised_.erase(event) > 0; }
    // Observes the notification until it has come once.
    void Await(const char* name, std::function<void()> response);
    void Await(const char* name, Event event);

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
    void GetGameData();
    void ReadGameData();
    void GetMachineConfig();
    void GetUserData();
    void GetUserDataResponse();
    void GetMachineUnlockData();
    void GetFriendsData() { Raise(Event::GotFriendsData); }
    void GetCrossPromo();
    void DoBonusSpinCall();

    Listener listener_;
    std::set<Event> raised_;
    int limit_ = 1;
    tolvane::Observations observations_;
};

}  // namespace slots
