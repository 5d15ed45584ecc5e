#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/profile/CallQueue.h"
#include "gamedata/profile/OfflineStore.h"
#include "gamedata/profile/PlayerProfile.h"

namespace slots {

// Sees to it that coins, totals and achievements reach the server. What does not get through is
// saved on the device, under the user id that it was sent for, and uploaded at the next login.
class ProgressReporter {
public:
    ProgressReporter(PlayerProfile& profile, CallQueue& calls) : profile_(profile), calls_(calls) {}

    // Play from one set of totals to another.
    struct Stretch {
        Totals from;
        Totals to;
    };
    // What the player has done since the record was asked for, which the record cannot hold.
    struct Meanwhile {
        // A reset in between starts another stretch, from the profile it leaves.
        std::vector<Stretch> stretches;
        std::vector<std::string> achievements = {};
        // As the device kept them when the record was asked for: later saves hold play of the
        // meanwhile.
        KeptTotals kept = {};
    };

    // Between a reset and the next record the profile holds nobody's progress, and none of it is
    // sent or saved. After the profile has been reset, with what it held before.
    void OnReset(const Totals& played);
    void OnRecordAskedFor();
    // However the question ended, what comes after it is in the next record.
    void OnRecordAskEnded(const std::string& userID);
    // Just before the record is read into the profile.
    Meanwhile PlaySinceAsked();
    void OnRecordRead(const Meanwhile& meanwhile);
    // From the reading of a record until the next reset.
    bool HoldsRecord() const { return holdsRecord_; }
    void OnPurge() { asking_.reset(); }

    void ReportTotals();
    // Both after the profile's balance has been changed.
    void ReportGrant(int64_t coins);
    void ReportUnlock(const std::string& machine, int64_t cost);
    void GrantAchievement(const std::string& id);
    void UploadSaved();
    // What the device keeps of this player goes into their record first, where the server still
    // lacks it: a social account that is linked takes over the guest's record as it stands.
    void CompleteRecordOf(const std::string& userID, std::function<void()> then);

private:
    // The profile at the moment of a call, which may end under another login.
    struct Moment {
        std::string userID;
        int resets;
        bool hasRecord;
        Totals totals;
    };

    // What is on its way from the device to the server, and not in the profile yet.
    struct Upload {
        Totals totals;
        std::string achievements;
        Totals before;  // The profile's when it set out.
    };

    struct Asking {
        std::string userID;
        Meanwhile meanwhile;
    };

    Totals LatestTotals() const;
    std::string LatestAchievements() const;
    Moment Now() const;
    bool IsSameLogin(const Moment& moment) const;
    void OnTotalsStored(const OfflineStore& store) const;
    void SaveLatestTotals(const Moment& moment) const;
    ServerCall::ReplyHandler SavedTotalsRefresher(const Moment& moment) const;
    void ReportAchievements();
    void OnUploadFailed(const Moment& upload, const Json::Value& update, CallFailure failure);
    void Adopt(const Moment& upload, const Json::Value& update);
    void AdoptAchievements(const std::string& uploaded);
    void AdoptTotals(const Totals& uploaded, const Totals& before);
    void UploadSaved(const Totals& saved);
    void KeepOnTop(const Meanwhile& meanwhile);
    void UploadSavedInto(const std::string& userID, const Json::Value& record,
                         const std::function<void()>& then);

    PlayerProfile& profile_;
    CallQueue& calls_;
    int resets_ = 0;
    bool awaitingRecord_ = false;
    bool holdsRecord_ = false;
    std::optional<Upload> upload_;
    std::optional<Asking> asking_;
};

}  // namespace slots
