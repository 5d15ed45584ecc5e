#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slots {

// What the player has been promised and not paid yet: a win on offer or under way, the rewards of
// levels gained during free spins, the reward of each achievement whose popup has not been
// collected, and the news of a level or an unlocked machine whose popup has not been shown yet.
// Each is written to the device the moment it is known, under the user id, so that a game that
// ends without warning pays it, or shows its popup again, after the next login.
class OwedToPlayer {
public:
    enum class Source { HeldWins, Stake, BonusScore, LevelRewards };
    static constexpr int64_t kAchievementReward = 1000;

    explicit OwedToPlayer(std::string userID) : userID_(std::move(userID)) {}

    // What one source owes now, in place of what it owed before.
    void Set(Source source, int64_t coins) const;
    // What all the sources owe together.
    int64_t Coins() const;
    // The same; then they owe nothing.
    int64_t TakeCoins() const;

    void AddAchievement(const std::string& id) const;
    bool OwesAchievement(const std::string& id) const;
    // Whether its reward was owed. It is not any more.
    bool TakeAchievement(const std::string& id) const;
    std::vector<std::string> Achievements() const;

    // The last level gained, and the machine that it unlocked, until their popups have been shown;
    // 0 and empty for none.
    void SetLevelUp(int level) const;
    int LevelUp() const;
    void SetUnlockedMachine(const std::string& machine) const;
    std::string UnlockedMachine() const;

private:
    std::string Key(const char* name) const { return userID_ + '_' + name; }

    std::string userID_;
};

}  // namespace slots
