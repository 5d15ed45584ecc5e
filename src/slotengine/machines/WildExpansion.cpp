/*
 * Turns the reels that show a wild entirely wild for evaluation, after keeping a copy of the grid
 * for Restore(). The result of the grid as drawn is kept too, for telling whether the expansion
 * raised the win.
 */
#include "slotengine/machines/WildExpansion.h"

#include "slotengine/evaluation/SlotStateEvaluator.h"

namespace veltrano {

using namespace SlotEngineConstants;

void WildExpansion::EvaluateAsDrawn(const Grid& grid, SlotStateEvaluator& evaluator, int lines,
                                    int betPerLine) {
    rawResult_ = evaluator.EvaluateState(grid, lines, betPerLine);
}

void WildExpansion::MarkColumnsWithWilds(const Grid& grid) {
    for (int reel = 0; reel < numCols; ++reel) expandedReels_[reel] = grid.ReelShows(reel, symWild);
}

void WildExpansion::Expand(Grid& grid) {
    // Copied before any reel is filled, as the drawn symbols are lost afterwards.
    expandedGridRestore_ = grid;
    MarkColumnsWithWilds(grid);
    for (int reel = 0; reel < numCols; ++reel) {
        if (IsExpanded(reel)) grid.FillReel(reel, symWild);
    }
}

}  // namespace veltrano
