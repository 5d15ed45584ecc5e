#pragma once

#include <array>
#include <cstdint>

#include "slotengine/evaluation/ResultObject.h"

namespace veltrano {

// The cell that a line crosses on each reel, from the left.
using Payline = std::array<int, kMaxReels>;

// Turns a drawn grid into what it pays, by the base pay table of `SlotMachineUtils`.
class SlotStateEvaluator {
public:
    using LineMultipliers = std::array<int, kMaxPaylines>;
    using SymbolMultipliers = std::array<int, kSymbolIdCount>;

    // The paylines in play. A bet on n lines is a bet on the first n.
    static std::array<Payline, kMaxPaylines> _lines;

    SlotStateEvaluator();
    virtual ~SlotStateEvaluator() = default;

    ResultObject EvaluateState(const Grid& grid, int lines, int betPerLine);

    // Multipliers hold for one evaluation only.
    void SetLineMultipliers(const LineMultipliers& values) { lineMultipliers_ = values; }
    void SetSymbolMultipliers(const SymbolMultipliers& values) { symbolMultipliers_ = values; }
    void ResetLineMultipliers() { lineMultipliers_.fill(1); }
    void ResetSymbolMultipliers() { symbolMultipliers_.fill(1); }

protected:
    // The cells at the start of a payline that count as one symbol.
    struct Run {
        int line;
        int symbol;
        int leadingWilds;
        int length;
    };

    virtual void FreeSpinCheck();
    virtual void CalculateNetWinningsAndMarkLinesForAnimation(int lines);
    // Both in bets per line.
    virtual int Pay(int symbol, int length) const;
    virtual int FreeSpinRunPay(int length) const;
    // What a run's leading wilds pay on top of the run itself.
    virtual int64_t LeadingWildWin(const Run& run) const;

    void AwardFreeSpins(int spins);
    // The coins for `length` of `symbol`, under the multipliers that hold for the run.
    int64_t WinAlong(const Run& run, int symbol, int length) const;

    ResultObject currentResult_;
    int betPerLine_ = 0;

private:
    void BonusModeCheck();
    Run RunOn(int line) const;
    void MarkWinningLine(const Run& run, int64_t win, int longestRun);
    void setWinnerSlot(int run) { currentResult_.lineRunLengths.push_back(run); }
    int SymbolMultiplier(int symbol) const;

    LineMultipliers lineMultipliers_;
    SymbolMultipliers symbolMultipliers_;
};

}  // namespace veltrano
