#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slots {

// What the player has been promised and not paid yet: a win on offer or under way, the rewards of
// levels gained during free spins, and the reward of each achievement whose popup has not been
// collected. Each is written to the device the moment it is known, under the user id, so that a
// game that ends without warning pays it at the next login.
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
    // Whether its reward was owed. It is not any more.
    bool TakeAchievement(const std::string& id) const;
    std::vector<std::string> Achievements() const;

private:
    std::string Key(const char* name) const { return userID_ + '_' + name; }

    std::string userID_;
};

}  // namespace slots
