/*
 * Searches and fills single reels of the window within the current `numRows` and `numCols`, so
 * cells beyond the machine's shape are neither matched nor changed.
 */
#include "slotengine/evaluation/Grid.h"

namespace veltrano {

using SlotEngineConstants::numCols;
using SlotEngineConstants::numRows;

bool Grid::ReelShows(int reel, int symbol) const {
    for (int row = 0; row < numRows; ++row) {
        if (At(row, reel) == symbol) return true;
    }
    return false;
}

int Grid::ReelsShowing(int symbol) const {
    int reels = 0;
    for (int reel = 0; reel < numCols; ++reel) reels += ReelShows(reel, symbol);
    return reels;
}

void Grid::FillReel(int reel, int symbol) {
    for (int row = 0; row < numRows; ++row) At(row, reel) = symbol;
}

}  // namespace veltrano
