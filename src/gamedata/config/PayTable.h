#pragma once

#include <array>

#include "gamedata/Limits.h"

namespace slots {

// What a line pays per coin bet: a row for each symbol, column c for a run of c + 1 symbols.
// Cells outside the table read as 0 and cannot be written.
class PayTable {
public:
    static constexpr int kRows = 11;
    static constexpr int kColumns = 5;

    int At(int row, int column) const { return Holds(row, column) ? cells_[row][column] : 0; }

    void Set(int row, int column, int pay) {
        if (Holds(row, column)) cells_[row][column] = limits::kPay.Hold(pay);
    }

private:
    static bool Holds(int row, int column) {
        return row >= 0 && row < kRows && column >= 0 && column < kColumns;
    }

    std::array<std::array<int, kColumns>, kRows> cells_{};
};

}  // namespace slots
