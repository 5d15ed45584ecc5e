/*
 * Holds the player's balance, experience, level and play counts, and derives level and level name
 * from the experience through the game content. Coins, experience and level each have a mutex,
 * held for one read or write only, so reading a value and then setting it are two separate steps.
 * The helpers at the end add without overflowing.
 */
#include "gamedata/profile/Progress.h"

#include <algorithm>
#include <climits>

#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"

namespace slots {

int64_t Progress::Coins() const {
    const engine::Lock lock(coinsMutex_);
    return totalCoins_;
}

void Progress::SetCoins(int64_t coins) {
    const engine::Lock lock(coinsMutex_);
    totalCoins_ = coins;
}

int Progress::Xp() const {
    const engine::Lock lock(xpMutex_);
    return xp_;
}

void Progress::SetXp(int xp) {
    const engine::Lock lock(xpMutex_);
    xp_ = xp;
}

int Progress::Level() const {
    const engine::Lock lock(levelMutex_);
    return level_;
}

void Progress::SetLevel(int level) {
    const engine::Lock lock(levelMutex_);
    level_ = level;
}

void Progress::GainLevel() {
    // The next level is worked out first and set last, because LookUpLevel overwrites the level
    // with the one that the experience gives. From level 4 the result is 5, even if the experience
    // still stands for 4.
    const int next = Level() + 1;
    LookUpLevel();
    SetLevel(next);
}

Totals Progress::GetTotals() const {
    return {Xp(), Coins(), maxWin, totalFreeSpins, totalSpins, bonusRounds};
}

void Progress::SetTotals(const Totals& totals) {
    SetXp(totals.xp);
    SetCoins(totals.totalCoins);
    maxWin = totals.maxWin;
    totalFreeSpins = totals.totalFreeSpins;
    totalSpins = totals.totalSpins;
    bonusRounds = totals.bonusRounds;
    // Must follow SetXp, since the lookup reads the stored experience.
    LookUpLevel();
}

void Progress::LookUpLevel() {
    try {
        SetLevel(GameData::GetInstance()->GetPlayerLevel(Xp()));
        levelName_ = GameData::GetInstance()->GetPlayerLevelName(Xp());
    } catch (const TVEJson::JsonError& error) {
        // If the level lookup throws, the level and its name both keep their earlier values.
        engine::LogFailure("The game content names no level for %d xp: %s", Xp(), error.what());
    }
}

int64_t AddAmounts(int64_t first, int64_t second) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(first, second, &sum)) return sum;
    // A sum overflows only when both amounts have the same sign, so the second tells which end was
    // passed: INT64_MAX plus 1 stays INT64_MAX.
    return second > 0 ? INT64_MAX : INT64_MIN;
}

void AddToCount(int& count, int more) {
    // Adding in 64 bits keeps the sum exact until it is clamped: INT_MAX plus 5 gives INT_MAX.
    count = static_cast<int>(std::clamp<int64_t>(int64_t{count} + more, INT_MIN, INT_MAX));
}

}  // namespace slots
