#pragma once

#include <map>
#include <vector>

#include "framework/display/TVEBasicObject.h"

namespace veltrano {

class SlotSymbol;

// An overlay of copies of the winning symbols, in which those of one winning line pulse.
class SymbolWinAnimHandler : public tolvane::TVEBasicObject {
public:
    enum class CellState { None = -1, SymbolOnly, WithWinAnim, WithOuterAnim, WithBoth };

    void Draw() override;

    void addWinLines(int line);
    void SetSymbolToAnimate(const SlotSymbol& symbol, int cell, const std::vector<int>& lines);
    // `index` is a place in the winner lines.
    void ChangeWinlineToShow(int index) { lineToShow_ = index; }
    void RemoveSymbols();

    const std::vector<int>& GetWinLinesArray() const { return winnerLines_; }
    CellState GetCellState(int cell) const;

private:
    using Sprites = std::vector<engine::Ref<tolvane::TVEBasicObject>>;

    void StepPulse();

    Sprites symbolsArray_;
    Sprites symbolsAnimArray_;
    Sprites symbolsOuterAnimArray_;
    std::vector<int> winnerLines_;
    std::vector<std::vector<int>> winLinesOfSymbol_;
    std::map<int, std::vector<int>> symbolsInWinLines_;  // Line number to places in symbolsArray_.
    std::map<int, CellState> cellStates_;
    int lineToShow_ = -1;
    float pulseScale_ = 1;
    bool growing_ = true;
};

}  // namespace veltrano
