/*
 * Keeps the state of a win overlay: three lists of sprites, the winner lines, and the tables that
 * tie lines to symbols. `symbolsInWinLines_` holds places in `symbolsArray_`, so a caller that
 * replaces one has to keep the other in step. Each setter swaps in one whole container and adjusts
 * none of the others. The line to show is chosen by its place in the winner lines, not by its line
 * number.
 */
#pragma once

#include <map>
#include <vector>

#include "framework/display/TVEBasicObject.h"

namespace veltrano {

class SlotSymbol;

// An overlay of copies of the winning symbols, in which those of one winning line pulse.
class SymbolWinAnimHandler : public tolvane::TVEBasicObject {
public:
    using Sprites = std::vector<engine::Ref<tolvane::TVEBasicObject>>;
    using Numbers = std::vector<int>;

    // Counting starts at -1, so `SymbolOnly` is 0, `WithBoth` is 3 and `None` is the only negative
    // state.
    enum class CellState { None = -1, SymbolOnly, WithWinAnim, WithOuterAnim, WithBoth };

    void Draw() override;

    void addWinLines(int line);
    void SetSymbolToAnimate(const SlotSymbol& symbol, int cell, const Numbers& lines);
    // `index` is a place in the winner lines.
    void ChangeWinlineToShow(int index) { lineToShow_ = index; }
    void RemoveSymbols();

    // Returns the same list as `getWinnerLines`.
    const Numbers& GetWinLinesArray() const { return winnerLines_; }
    CellState GetCellState(int cell) const;

    const Sprites& getSymbolsArray() const { return symbolsArray_; }
    void setSymbolsArray(Sprites sprites) { symbolsArray_ = std::move(sprites); }
    const Sprites& getSymbolsAnimArray() const { return symbolsAnimArray_; }
    void setSymbolsAnimArray(Sprites sprites) { symbolsAnimArray_ = std::move(sprites); }
    const Sprites& getSymbolsOuterAnimArray() const { return symbolsOuterAnimArray_; }
    void setSymbolsOuterAnimArray(Sprites sprites) { symbolsOuterAnimArray_ = std::move(sprites); }
    const Numbers& getWinnerLines() const { return winnerLines_; }
    void setWinnerLines(Numbers lines) { winnerLines_ = std::move(lines); }
    const std::vector<Numbers>& getWinLinesOfSymbol() const { return winLinesOfSymbol_; }
    void setWinLinesOfSymbol(std::vector<Numbers> lines) { winLinesOfSymbol_ = std::move(lines); }
    const std::map<int, Numbers>& getSymbolsInWinLines() const { return symbolsInWinLines_; }
    void setSymbolsInWinLines(std::map<int, Numbers> places) {
        symbolsInWinLines_ = std::move(places);
    }

private:
    void StepPulse();

    Sprites symbolsArray_;
    Sprites symbolsAnimArray_;
    Sprites symbolsOuterAnimArray_;
    Numbers winnerLines_;
    std::vector<Numbers> winLinesOfSymbol_;
    std::map<int, Numbers> symbolsInWinLines_;  // Line number to places in symbolsArray_.
    std::map<int, CellState> cellStates_;
    // Starts at -1, which is no place in `winnerLines_`. `ChangeWinlineToShow` stores its argument
    // without a range check.
    int lineToShow_ = -1;
    float pulseScale_ = 1;
    bool growing_ = true;
};

}  // namespace veltrano
