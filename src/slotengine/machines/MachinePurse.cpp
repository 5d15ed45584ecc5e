#include "slotengine/machines/MachinePurse.h"

#include <utility>

#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"

namespace veltrano {

using slots::Player;

int64_t MachinePurse::Balance() const { return Player().GetTotalCoins() + held_; }

void MachinePurse::SetBalance(int64_t coins) { Player().SetTotalCoins(coins - held_); }

void MachinePurse::Credit(int64_t win) { SetBalance(Balance() + win); }

void MachinePurse::CollectBigWin() { Player().AddCoins(TakeStake()); }

int64_t MachinePurse::TakeStake() { return std::exchange(held_, 0); }

void MachinePurse::CreditRound() {
    Credit(TakeStake() + std::exchange(slots::GameUtil::deferredLevelRewards, 0));
    Player().SetSpinResult();
}

}  // namespace veltrano
