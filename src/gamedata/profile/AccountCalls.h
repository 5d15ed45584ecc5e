#pragma once

#include <string>

#include "gamedata/profile/CallQueue.h"
#include "gamedata/profile/PlayerProfile.h"

namespace slots {

// The ids by which the server knows a device and a member of the social network.
std::string DeviceUserID(const std::string& deviceID);
std::string SocialUserID(const std::string& numericID);
// The game id that this device plays under as a guest; "EMPTY" before the server has given one.
std::string StoredGameID();

// The calls that settle who the player is, and tell the server how to reach them.
class AccountCalls {
public:
    AccountCalls(PlayerProfile& profile, CallQueue& calls) : profile_(profile), calls_(calls) {}

    // Asks the server only when the device has not stored one.
    void FetchGameID();
    void LinkToSocialAccount();
    void SendAppUserID(const std::string& id);
    void SendLastLogin();
    void SendFeedback(const std::string& message);
    void SendPushIDs();
    void SendPushKeys();

private:
    void AskForGameID();
    void OnGameID(const std::string& reply);

    PlayerProfile& profile_;
    CallQueue& calls_;
};

}  // namespace slots
