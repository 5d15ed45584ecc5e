/*
 * Evaluates a grid in fixed steps that all write to `currentResult_`: free spins, bonus, then each
 * payline in play. For a line, `RunOn` finds the run from the left, the virtual pay methods price
 * it, and `MarkWinningLine` records it if it pays. Subclasses change the prices and the free-spin
 * award but keep this flow. Line and symbol multipliers set beforehand are used up by one
 * evaluation.
 */
#include "slotengine/evaluation/SlotStateEvaluator.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "slotengine/evaluation/SlotMachineUtils.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;

// By the number of reels that show the free-spin symbol.
constexpr std::array<int, kMaxReels + 1> kFreeSpinsWon{0, 0, 0, 5, 10, 15};

// Read at each call, since the special symbols change with the machine. The wild itself passes,
// which is harmless as it then stands in for itself.
bool WildStandsInFor(int symbol) {
    return symbol != symFreeSpin && symbol != symBonus && symbol != symJackpot;
}

}  // namespace

// Laid out for four rows.
std::array<Payline, kMaxPaylines> SlotStateEvaluator::_lines{{
    {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {0, 1, 2, 3, 4},      {15, 16, 17, 18, 19},
    {0, 6, 12, 8, 4},   {15, 11, 7, 13, 19},  {5, 11, 17, 13, 9},   {10, 6, 2, 8, 14},
    {5, 1, 2, 3, 9},    {10, 16, 17, 18, 14}, {15, 11, 12, 13, 19}, {0, 6, 7, 8, 4},
    {0, 1, 7, 3, 4},    {15, 16, 12, 18, 19}, {5, 6, 12, 8, 9},     {10, 11, 7, 13, 14},
    {0, 1, 17, 3, 4},   {15, 16, 2, 18, 19},  {10, 6, 7, 8, 14},    {5, 11, 12, 13, 9},
    {15, 6, 7, 8, 19},  {0, 11, 12, 13, 4},   {5, 16, 17, 18, 9},   {10, 1, 2, 3, 14},
    {5, 1, 7, 3, 9},    {10, 16, 12, 18, 14}, {0, 6, 2, 8, 4},      {15, 11, 17, 13, 19},
    {10, 6, 12, 8, 14}, {5, 11, 7, 13, 9},
}};

SlotStateEvaluator::SlotStateEvaluator() {
    ResetLineMultipliers();
    ResetSymbolMultipliers();
}

ResultObject SlotStateEvaluator::EvaluateState(const Grid& grid, int lines, int betPerLine) {
    currentResult_ = {};
    currentResult_.grid = grid;
    // Must be set before the free-spin check, which already pays by it.
    betPerLine_ = betPerLine;

    FreeSpinCheck();
    BonusModeCheck();
    CalculateNetWinningsAndMarkLinesForAnimation(lines);
    // Back to 1 only after the lines are paid, so that the next spin does not inherit them.
    ResetLineMultipliers();
    ResetSymbolMultipliers();
    return currentResult_;
}

void SlotStateEvaluator::FreeSpinCheck() {
    AwardFreeSpins(kFreeSpinsWon[currentResult_.grid.ReelsShowing(symFreeSpin)]);
}

void SlotStateEvaluator::AwardFreeSpins(int spins) {
    currentResult_.freeSpinsWon = spins;
    currentResult_.freeSpinTriggered = spins > 0;
    // Ten spins at 2 a line add 20 coins, whatever the number of lines.
    currentResult_.freeSpinWin = int64_t{spins} * betPerLine_;
    currentResult_.totalWin += currentResult_.freeSpinWin;
}

void SlotStateEvaluator::BonusModeCheck() {
    // Counts reels anywhere in the window; paylines play no part.
    currentResult_.bonusTriggered =
        currentResult_.grid.ReelsShowing(symBonus) >= numSymbolsForBonus;
}

void SlotStateEvaluator::CalculateNetWinningsAndMarkLinesForAnimation(int lines) {
    // The longest run is read from the latest run of two or more whose symbol is neither wild
    // nor free spins, paid or not, so a later paying line of wilds or free spins reports it.
    int lastOrdinaryRun = 0;
    for (int line = 0; line < std::min(lines, kMaxPaylines); ++line) {
        const Run run = RunOn(line);
        // Also drops a line whose wilds lead into a symbol they cannot replace: its first cell
        // does not match, the length is 0, and the wilds pay nothing either.
        if (run.length < 2) continue;
        if (run.symbol != symFreeSpin && run.symbol != symWild) lastOrdinaryRun = run.length;

        // Free-spin runs pay on the whole bet and ignore both kinds of multiplier. By the base
        // rule, three at 2 a line on 20 lines pay 15 * 2 * 20 = 600.
        const int64_t win = run.symbol == symFreeSpin
                                ? int64_t{FreeSpinRunPay(run.length)} * betPerLine_ * lines
                                : WinAlong(run, run.symbol, run.length);
        // The pay for leading wilds goes into the total only, so the total can exceed the recorded
        // line wins plus the free-spin win.
        currentResult_.totalWin += LeadingWildWin(run) + win;
        if (win > 0) MarkWinningLine(run, win, lastOrdinaryRun);
    }
}

SlotStateEvaluator::Run SlotStateEvaluator::RunOn(int line) const {
    auto symbolOn = [&](int reel) { return currentResult_.grid[_lines[line][reel]]; };

    // Stops before the last reel so that there is always a symbol to read: five wilds give 4
    // leading wilds, the wild as symbol, and a length of 5.
    int wilds = 0;
    while (wilds < numCols - 1 && symbolOn(wilds) == symWild) ++wilds;
    Run run{.line = line, .symbol = symbolOn(wilds), .leadingWilds = wilds, .length = 0};
    // A line may leave a window of three rows; the cells out there match nothing.
    if (run.symbol == Grid::kEmpty) return run;

    // Wild, wild, 3, 3, 7 gives symbol 3 and length 4. Where wilds may not stand in, this is the
    // symbol itself and the second comparison below adds nothing.
    const int standIn = WildStandsInFor(run.symbol) ? symWild : run.symbol;
    while (run.length < numCols &&
           (symbolOn(run.length) == run.symbol || symbolOn(run.length) == standIn)) {
        ++run.length;
    }
    return run;
}

int SlotStateEvaluator::Pay(int symbol, int length) const {
    // The table starts with the pay for a run of one, hence the length less one.
    return SlotMachineUtils::GetInstance()->GetPayTableValue(symbol, length - 1);
}

int SlotStateEvaluator::FreeSpinRunPay(int length) const {
    return SlotMachineUtils::GetInstance()->GetFreeSpinMultiplier(length);
}

int64_t SlotStateEvaluator::LeadingWildWin(const Run& run) const {
    if (run.leadingWilds == numCols - 1 && !SlotMachineUtils::GetInstance()->quiet()) {
        engine::Log("5 Wilds");
    }
    return 0;
}

int64_t SlotStateEvaluator::WinAlong(const Run& run, int symbol, int length) const {
    // The symbol multiplier follows the run's symbol even when `symbol` is the wild, so leading
    // wilds share the multiplier of the run they open. The first factor is widened to keep the
    // whole product in 64 bits.
    return int64_t{Pay(symbol, length)} * lineMultipliers_[run.line] *
           SymbolMultiplier(run.symbol) * betPerLine_;
}

void SlotStateEvaluator::MarkWinningLine(const Run& run, int64_t win, int longestRun) {
    // Each list gets exactly one entry per call; leaving one out would shift the parallel lists
    // against each other.
    setWinnerSlot(run.length);
    currentResult_.symbolMultipliers.push_back(SymbolMultiplier(run.symbol));
    currentResult_.lineMultipliers.push_back(lineMultipliers_[run.line]);
    currentResult_.winningLines.push_back(run.line);
    currentResult_.lineWins.push_back(win);
    currentResult_.lineSymbols.push_back(run.symbol);
    currentResult_.longestRun = std::max(currentResult_.longestRun, longestRun);
}

int SlotStateEvaluator::SymbolMultiplier(int symbol) const {
    // Ids without an entry, such as an empty cell, count as not multiplied.
    return symbol >= 0 && symbol < kSymbolIdCount ? symbolMultipliers_[symbol] : 1;
}

}  // namespace veltrano
