#pragma once

#include <array>
#include <cstdint>

#include "slotengine/evaluation/Grid.h"

namespace veltrano {

// One value for each winning line of a spin. It never allocates, so neither does a spin.
template <typename T>
class PerWinningLine {
public:
    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T operator[](int index) const { return values_[index]; }
    const T* begin() const { return values_.data(); }
    const T* end() const { return values_.data() + size_; }
    void push_back(T value) { values_.at(size_++) = value; }

private:
    std::array<T, kMaxPaylines> values_{};
    int size_ = 0;
};

// The outcome of one spin.
struct ResultObject {
    Grid grid;                // As it was paid, which is after any wilds have spread.
    int64_t totalWin = 0;     // The lines and `freeSpinWin` together.
    int64_t freeSpinWin = 0;  // Every free spin won also pays one bet per line.
    int freeSpinsWon = 0;
    int longestRun = 0;
    bool freeSpinTriggered = false;
    bool bonusTriggered = false;

    // These run in parallel, in the order of the paylines.
    PerWinningLine<int64_t> lineWins;
    PerWinningLine<int> winningLines;  // Indices into `SlotStateEvaluator::_lines`.
    PerWinningLine<int> lineMultipliers;
    PerWinningLine<int> lineSymbols;
    PerWinningLine<int> lineRunLengths;
    PerWinningLine<int> symbolMultipliers;
};

}  // namespace veltrano
