/*
 * Keeps wins that are not yet credited in `held_`, and copies the amount to the player's profile
 * whenever it changes.
 */
#include "slotengine/machines/MachinePurse.h"

#include <utility>

#include "gamedata/GameUtil.h"
#include "gamedata/profile/Progress.h"
#include "gamedata/profile/UserData.h"

namespace veltrano {

using slots::OwedToPlayer;
using slots::Player;

int64_t MachinePurse::Balance() const { return Player().GetTotalCoins() + held_; }

// The inverse of Balance(): with 100 coins in the profile and 30 held, the balance is 130, and
// setting 150 stores 120.
void MachinePurse::SetBalance(int64_t coins) { Player().SetTotalCoins(coins - held_); }

void MachinePurse::Credit(int64_t win) { SetBalance(Balance() + win); }

void MachinePurse::Hold(int64_t win) {
    held_ = slots::AddAmounts(held_, win);
    Record();
}

void MachinePurse::CollectBigWin() { Player().AddCoins(TakeStake()); }

int64_t MachinePurse::TakeStake() {
    const int64_t stake = std::exchange(held_, 0);
    Record();
    return stake;
}

void MachinePurse::CreditRound() {
    const int64_t rewards = std::exchange(slots::GameUtil::deferredLevelRewards, 0);
    Player().Owed().Set(OwedToPlayer::Source::LevelRewards, 0);
    // TakeStake() empties `held_` before Credit() reads the balance, so the held wins are not
    // counted twice.
    Credit(TakeStake() + rewards);
    Player().SetSpinResult();
}

void MachinePurse::Record() const { Player().Owed().Set(OwedToPlayer::Source::HeldWins, held_); }

}  // namespace veltrano
