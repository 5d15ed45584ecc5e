#pragma once

#include <bitset>

#include "slotengine/evaluation/ResultObject.h"

namespace veltrano {

class SlotStateEvaluator;

// Spreads a spin's wilds over their whole reels for paying, and remembers what was drawn: that is
// what the reels stop on.
class WildExpansion {
public:
    // Evaluating the grid as drawn uses up the evaluator's multipliers, so a machine that
    // compares the two results pays single in its free spins.
    void EvaluateAsDrawn(const Grid& grid, SlotStateEvaluator& evaluator, int lines,
                         int betPerLine);
    void MarkColumnsWithWilds(const Grid& grid);
    void Expand(Grid& grid);
    void Restore(Grid& grid) const { grid = expandedGridRestore_; }

    bool IsExpanded(int reel) const { return expandedReels_[reel]; }
    bool AddedTo(const ResultObject& paid) const { return paid.totalWin > rawResult_.totalWin; }

private:
    Grid expandedGridRestore_;
    ResultObject rawResult_;
    std::bitset<kMaxReels> expandedReels_;
};

}  // namespace veltrano
