#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/services/Observations.h"
#include "gamedata/profile/OwedToPlayer.h"
#include "gamedata/profile/PlayerProfile.h"

namespace Json {
class Value;
}

namespace slots {

class AccountCalls;
class CallQueue;
class FriendList;
class FriendsData;
class HourlyBonusClock;
class ProgressReporter;
class UserBlob;

// The player's profile. Every change that the server must know goes out as a call; the calls that
// a screen waits for are answered by the notification named with them. For the main thread.
class UserData : public engine::Object {
public:
    using Friends = std::vector<engine::Ref<FriendsData>>;

    // The actions that `SetUserSegmentation` counts.
    static constexpr int kMonetizationAction = 100;
    static constexpr int kViralityAction = 101;
    static constexpr int kActivityAction = 102;

    UserData();
    ~UserData() override;

    static UserData* GetInstance();
    // The next `GetInstance` makes a new profile.
    static void ForceResetInstance();
    // For a new login. No totals or achievements go out until the record has been read again.
    void ResetInstance();
    // Abandons every call in flight; writes that waited behind them go out.
    void PurgeUserDataConnections();

    // Whether a write is still queued or in flight. They advance as notifications are delivered.
    bool HasPendingWrites() const;
    // For quitting before they have ended: the device keeps their totals for the next login.
    void SavePendingWrites();

    // The record
    // Answered by `notification::kClientGetUserData`.
    void GetUserData();
    void SetUserData(const Json::Value& update);
    // The local date as "3-7-2014".
    static std::string FormatDate(int64_t seconds);
    const std::string& GetJoiningDate() const { return profile_.joiningDate; }

    // Identity
    virtual const std::string& getUniqueGameID() const { return profile_.uniqueGameID; }
    virtual void setUniqueGameID(std::string id) { profile_.uniqueGameID = std::move(id); }
    // `kNoUserID` before the first login.
    const std::string& GetUserID() const { return profile_.userID; }
    // A guest's game id, or the social network's numeric id.
    void SetUserID(const std::string& id);
    int GetUserIndex() const { return userIndex_; }
    const std::string& GetUserName() const { return profile_.details.userName; }
    void SetUserName(std::string name) { profile_.details.userName = std::move(name); }
    const std::string& GetFirstName() const { return profile_.details.firstName; }
    void SetFirstName(std::string name) { profile_.details.firstName = std::move(name); }
    void SetLastName(std::string name) { profile_.details.lastName = std::move(name); }
    const std::string& GetGender() const { return profile_.details.gender; }
    void SetGender(std::string gender) { profile_.details.gender = std::move(gender); }
    void SetEmail(std::string address) { profile_.details.email = std::move(address); }
    const std::string& GetGuestDeviceID() const { return guestDeviceID_; }
    void SetGuestDeviceID(const std::string& id);

    // The account
    // Answered by `notification::kClientGetUniqueID`.
    void GetUniqueUserIDFromServer();
    // Links the guest to the social account. Answered by `notification::kClientSyncData`.
    void SyncAccounts();
    void GetFBAppUserID();
    void SetFBAppUserID(const std::string& id);
    void SetUserLastLogin();
    void SetUserSupportDetails(const std::string& message);
    void SetAndroidPushId();
    void SetAPNSData();

    // The balance
    int64_t GetTotalCoins() const { return profile_.progress.Coins(); }
    // Only here; the server learns of it with the next `SetSpinResult`.
    void SetTotalCoins(int64_t coins);
    // Here and on the server.
    void AddCoins(int64_t coins);
    // What this player has been promised. The next reading of the record pays what is left.
    OwedToPlayer Owed() const { return OwedToPlayer(GetUserID()); }

    // Experience and level
    int GetXP() const { return profile_.progress.Xp(); }
    void SetXP(int xp) { profile_.progress.SetXp(xp); }
    int GetLevel() const { return profile_.progress.Level(); }
    void SetLevel(int level) { profile_.progress.SetLevel(level); }
    const std::string& GetLevelName() const { return profile_.progress.LevelName(); }
    void IncrimentLevel();

    // Play totals
    int GetTotalSpins() const { return profile_.progress.totalSpins; }
    void IncrementTotalSpins(int count) { AddToCount(profile_.progress.totalSpins, count); }
    int GetTotalFreeSpins() const { return profile_.progress.totalFreeSpins; }
    void IncrementTotalFreeSpins(int count) { AddToCount(profile_.progress.totalFreeSpins, count); }
    int GetBonusRounds() const { return profile_.progress.bonusRounds; }
    void IncrementBonusRounds(int count) { AddToCount(profile_.progress.bonusRounds, count); }
    int64_t GetMaxWIn() const { return profile_.progress.maxWin; }
    void IncrementMaxWin(int64_t win) { profile_.progress.maxWin = std::max(GetMaxWIn(), win); }
    // Reports the balance, the experience and the play totals.
    void SetSpinResult();
    // Uploads the totals that the device kept while the server could not be reached.
    void SyncOfflineData();

    bool IsFirstSpin() const { return firstSpin_; }
    void SetAsNotFirstSpin() { firstSpin_ = false; }
    int64_t GetBonusWin() const { return bonusWin_; }
    void SetBonusWin(int64_t win) { bonusWin_ = win; }
    int64_t GetBigWinCoins() const { return bigWinCoins_; }
    void SetBigWinCoins(int64_t win) { bigWinCoins_ = win; }

    // Achievements
    bool IsAchieved(const std::string& id) { return profile_.achievements.IsAchieved(id); }
    void SetAchievement(const std::string& id);
    const std::string& GetObtainedAchievement() const { return profile_.obtainedAchievement; }
    // Raised when the server has stored the achievement granted last.
    bool IsAchievementObtained() const { return profile_.achievementObtained; }
    void SetAchievementObtained(bool obtained) { profile_.achievementObtained = obtained; }
    // Pays the reward of an achievement once, however often its popup has been shown.
    void CollectAchievementReward(const std::string& id);
    void PublishAchievement(const std::string& id);

    // The hourly bonus; its time is kept in `GameUtil::getLastBonusTime`
    // Answered by `notification::kHourlyBonus`.
    void GetHourlyBonusData();
    void ResetHourlyBonus();

    // Machines
    // Answered by `notification::kClientGetMachineUnlockData`.
    void GetUnlockedMachines();
    bool IsMachineUnlocked(const std::string& machine) const;
    void UnlockMachine(const std::string& machine, int64_t cost);

    // Promotions and segmentation
    bool IsCrossPromoShown(const std::string& promoID) const;
    void SetCrossPromoShown(const std::string& promoID);
    // A factor that is changed here goes out with the next `SetUserSegmentation`.
    Segmentation& segmentation() { return profile_.segmentation; }
    void SetUserSegmentation(int action);
    void UpdateUserSegmentationInvite(int count);
    void UpdateUserSegmentationFeed();

    // Friends
    void GetFriendsData();
    int GetFriendsCount() const;
    void SetFriendsCount(int count);
    // Null past the end.
    FriendsData* GetFriend(int index) const;
    // Sort by coins, the richest first; `last` is part of the range.
    static void QuickSort(int first, int last, Friends& list);
    static int Partition(int first, int last, Friends& list);
    void AddGotNewImageObserver();
    void LoadNewImage(const std::string& path);
    std::vector<std::string> getNewImagePathArray() const;
    // There is no leaderboard to sort or to give pictures to.
    void SortLeadeboard() {}
    void LoadSingleImage(int /*index*/) {}

private:
    void GetUserDataResponse(const Json::Value& result);
    void ReadRecord(const UserBlob& record, int64_t serverTime);
    void SettleOwed();
    void PayOwedAchievements();
    void GotFBAppUserID(const std::string& id);

    PlayerProfile profile_;
    std::string guestDeviceID_;
    int userIndex_ = 0;
    bool firstSpin_ = true;
    int64_t bonusWin_ = 0;
    int64_t bigWinCoins_ = 0;

    const std::unique_ptr<CallQueue> calls_;
    const std::unique_ptr<ProgressReporter> reporter_;
    const std::unique_ptr<AccountCalls> account_;
    const std::unique_ptr<HourlyBonusClock> bonusClock_;
    const std::unique_ptr<FriendList> friends_;
    tolvane::Observations observations_;
};

// Shorthand for the shared profile: `Player().AddCoins(reward)`.
inline UserData& Player() { return *UserData::GetInstance(); }

}  // namespace slots
