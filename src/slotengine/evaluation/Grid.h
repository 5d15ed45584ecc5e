#pragma once

#include <array>

#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {

// The symbols in the reel window. Cells count row by row from the top left; a window smaller than
// the largest leaves the last cells empty.
class Grid {
public:
    static constexpr int kEmpty = -1;

    static int CellCount() { return SlotEngineConstants::numRows * SlotEngineConstants::numCols; }
    static int Cell(int row, int reel) { return row * SlotEngineConstants::numCols + reel; }
    static int RowOf(int cell) { return cell / SlotEngineConstants::numCols; }
    static int ReelOf(int cell) { return cell % SlotEngineConstants::numCols; }

    Grid() { cells_.fill(kEmpty); }

    int operator[](int cell) const { return cells_[cell]; }
    int& operator[](int cell) { return cells_[cell]; }
    int At(int row, int reel) const { return cells_[Cell(row, reel)]; }
    int& At(int row, int reel) { return cells_[Cell(row, reel)]; }

    bool ReelShows(int reel, int symbol) const;
    // A reel that shows the symbol twice counts once.
    int ReelsShowing(int symbol) const;
    void FillReel(int reel, int symbol);

    bool operator==(const Grid&) const = default;

private:
    std::array<int, kMaxRows * kMaxReels> cells_;
};

}  // namespace veltrano
