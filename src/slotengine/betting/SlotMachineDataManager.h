#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "slotengine/evaluation/ReelStrip.h"

namespace veltrano {

// A machine's bet, its last win and the strips from which its stops are drawn.
//
// Stepping a value that is not one of its options leaves it as it is.
class SlotMachineDataManager : public engine::Object {
public:
    void SetBetlinesValues(std::vector<int> values) { lineOptions_ = std::move(values); }
    void SetBetValues(std::vector<int> values) { betOptions_ = std::move(values); }

    int GetBetLines() const { return betLines_; }
    // To the next option, and from the last to the first.
    virtual void SetBetLines();
    virtual void IncrementBetLines();
    virtual void DecrementBetLines();
    // Plays all lines.
    virtual void SetMaxBetForCurrentBetAmount();

    int GetBetAmountPerLine() const { return betPerLine_; }
    // To the next option, and from the last to the first.
    virtual void SetBetAmountPerLine();
    void IncrementBetAmount();
    void DecrementBetAmount();
    virtual void SetMinBetAmount();

    int64_t GetTotalBet() const { return totalBet_; }
    // Follows every change of the lines or of the bet per line.
    virtual void SetTotalBet();

    const ReelStrips& getReelValues() const { return reelStrips_; }
    void SetReelValues(ReelStrips strips) { reelStrips_ = std::move(strips); }
    void ReplaceReelValues(int reel, ReelStrip strip);

    int64_t GetWinningAmount() const { return winningAmount_; }
    void SetWinningAmount(int64_t amount) { winningAmount_ = amount; }
    int GetFreeSpinsRemaining() const { return freeSpinsRemaining_; }
    void SetFreeSpinsRemaining(int count) { freeSpinsRemaining_ = count; }
    int64_t GetFreeSpinEarnings() const { return freeSpinEarnings_; }
    void SetFreeSpinEarnings(int64_t amount) { freeSpinEarnings_ = amount; }
    bool IsBonusGameActive() const { return bonusGameActive_; }
    void SetBonusGameStatus(bool active) { bonusGameActive_ = active; }

protected:
    void ChooseLines(int lines);
    void ChooseBetPerLine(int coins);

    int betLines_ = 20;
    int betPerLine_ = 10;

private:
    int64_t totalBet_ = betLines_ * betPerLine_;
    int64_t winningAmount_ = 0;
    int freeSpinsRemaining_ = 0;
    int64_t freeSpinEarnings_ = 0;
    bool bonusGameActive_ = false;
    ReelStrips reelStrips_;
    std::vector<int> lineOptions_{1, 5, 10, 15, 20, 25, 30};
    std::vector<int> betOptions_{1, 5, 10, 25, 50};
};

}  // namespace veltrano
