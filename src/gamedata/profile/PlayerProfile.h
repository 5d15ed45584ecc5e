#pragma once

#include <string>
#include <vector>

#include "Settings.h"
#include "gamedata/profile/Achievements.h"
#include "gamedata/profile/Progress.h"

namespace slots {

// The user id until somebody has logged in.
inline constexpr char kNoUserID[] = "slotsID";

// Who the player is; a guest until the social network says otherwise.
struct PersonalDetails {
    std::string userName = "Guest Tolvane";
    std::string firstName = "Guest";
    std::string lastName = "Tolvane";
    std::string gender = "male";
    std::string email = settings::kGuestEmail;
};

// How much the player spends, shares and plays: a weighted sum and a count of each.
struct Segmentation {
    float monetizationFactor = 0;
    float viralityFactor = 0;
    float activityFactor = 0;
    int monetizationCount = 0;
    int viralityCount = 0;
    int activityCount = 0;
};

// What is known about the player. `UserData` owns it and shares it with its collaborators.
struct PlayerProfile {
    std::string userID = kNoUserID;
    std::string facebookID;
    std::string uniqueGameID;
    PersonalDetails details;
    std::string joiningDate;

    Progress progress;
    Achievements achievements;
    std::string obtainedAchievement;
    bool achievementObtained = false;

    std::vector<std::string> unlockedMachines;
    std::string crossPromosShownText;
    Segmentation segmentation;
    std::vector<std::string> pushIDs;
    std::vector<std::string> deviceIDs;
};

}  // namespace slots
