#pragma once

#include <string>

#include "engine/system/Mutex.h"
#include "gamedata/profile/Totals.h"

namespace slots {

// How far the player has come: balance, experience, level and play totals.
class Progress {
public:
    int64_t Coins() const;
    void SetCoins(int64_t coins);
    int Xp() const;
    void SetXp(int xp);
    int Level() const;
    void SetLevel(int level);
    const std::string& LevelName() const { return levelName_; }
    // Goes up one level and takes the name that belongs to the experience.
    void GainLevel();

    Totals GetTotals() const;
    // The level and its name follow the experience.
    void SetTotals(const Totals& totals);

    int64_t maxWin = 0;
    int totalFreeSpins = 0;
    int totalSpins = 0;
    int bonusRounds = 0;

private:
    void LookUpLevel();

    mutable engine::Mutex coinsMutex_;
    int64_t totalCoins_ = 0;
    mutable engine::Mutex xpMutex_;
    int xp_ = 0;
    mutable engine::Mutex levelMutex_;
    int level_ = 1;
    std::string levelName_ = "Stowaway";
};

// Each sum is held at the ends of the range.
int64_t AddAmounts(int64_t first, int64_t second);
void AddToCount(int& count, int more);

}  // namespace slots
