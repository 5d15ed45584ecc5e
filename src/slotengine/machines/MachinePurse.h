#pragma once

#include <cstdint>

namespace veltrano {

// A machine's coins: the player's balance, and on top of it what the machine has paid but not yet
// credited. That is a big win, which the player may still gamble, or the wins of a round of free
// spins. Only the second part is kept here, so that whoever else credits the player loses nothing.
// The player's profile keeps a copy of it on the device, for a game that ends before it is paid.
class MachinePurse {
public:
    int64_t Balance() const;
    void SetBalance(int64_t coins);

    void Credit(int64_t win);
    void Hold(int64_t win);
    bool IsHolding() const { return held_ != 0; }

    // The three ways in which what is held leaves the purse.
    void CollectBigWin();
    int64_t TakeStake();
    // Also pays the rewards of the levels gained during the round, and reports the new totals.
    void CreditRound();

private:
    void Record() const;

    int64_t held_ = 0;
};

}  // namespace veltrano
