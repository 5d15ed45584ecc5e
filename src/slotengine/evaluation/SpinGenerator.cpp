/*
 * Fills a grid by drawing a stop for each reel from the shared generator and copying the strip's
 * symbols from there down the rows. The spin modes share `DrawStops` and differ only in the
 * function that may move a drawn stop. Moved stops may lie past the strip's end, because
 * `ShowWindow` wraps them round.
 */
#include "slotengine/evaluation/SpinGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Text.h"
#include "engine/system/Log.h"
#include "slotengine/evaluation/SlotMachineUtils.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;

constexpr int kWildStreakReels = 4;

void ShowWindow(Grid& grid, int reel, const ReelStrip& strip, unsigned stop) {
    const unsigned length = strip.size();
    // On a strip of 30, stop 29 shows positions 29, 0, 1 and so on. The strip must not be empty,
    // or the remainder would divide by zero.
    for (int row = 0; row < numRows; ++row) grid.At(row, reel) = strip[(stop + row) % length];
}

// Draws one stop for each reel and shows the window where `adjust(reel, strip, stop)` moves it.
template <typename Adjust>
Grid& DrawStops(Grid& grid, const ReelStrips& strips, Adjust adjust) {
    CRandomMersenne& generator = SlotMachineUtils::GetInstance()->generator();
    // Reels without a strip, or with an empty one, keep the empty cells of the fresh grid.
    for (int reel = 0; reel < std::min<int>(numCols, strips.size()); ++reel) {
        const ReelStrip& strip = strips[reel];
        if (strip.empty()) continue;
        // Drawn in every mode, even where `adjust` then discards the stop.
        const int stop = generator.IRandomX(0, strip.size() - 1);
        ShowWindow(grid, reel, strip, adjust(reel, strip, stop));
    }
    return grid;
}

std::optional<int> LastPositionOf(int symbol, const ReelStrip& strip) {
    const auto found = std::find(strip.rbegin(), strip.rend(), symbol);
    if (found == strip.rend()) return std::nullopt;
    // Turns the reverse position into a forward index: a match in the last place is the full size
    // from `rend`, which gives size - 1.
    return strip.rend() - found - 1;
}

void LogGrid(const Grid& grid) {
    std::string text = "\n\n";
    for (int row = 0; row < numRows; ++row) {
        for (int reel = 0; reel < numCols; ++reel) {
            text += engine::Format("%d   ", grid.At(row, reel));
        }
        text += '\n';
    }
    engine::Log("%s\n", text.c_str());
}

}  // namespace

void SpinGenerator::GenerateSpin(const ReelStrips& strips, _spinModes mode, Grid& out) {
    // Clears what an earlier spin left, since the reels drawn may not cover every cell.
    out = Grid();
    switch (mode) {
        case _spinModes::ForcedFreeSpin: GenerateFreeSpin(out, strips); break;
        case _spinModes::FreeSpinMode: GenerateSpinForFreeSpinMode(out, strips); break;
        case _spinModes::WildStreak: GenerateWildStreak(out, strips); break;
        case _spinModes::Normal: GenerateNormalSpin(out, strips); break;
    }
    if (!SlotMachineUtils::GetInstance()->quiet()) LogGrid(out);
}

Grid& SpinGenerator::GenerateNormalSpin(Grid& grid, const ReelStrips& strips) {
    return DrawStops(grid, strips, [](int, const ReelStrip&, int stop) { return stop; });
}

Grid& SpinGenerator::GenerateFreeSpin(Grid& grid, const ReelStrips& strips) {
    return DrawStops(grid, strips, [](int reel, const ReelStrip& strip, int stop) {
        // Reels 0, 2 and 4 stop with their last free-spin symbol in the top row, which makes three
        // reels on a machine of five. A strip without the symbol keeps its drawn stop.
        return reel % 2 == 0 ? LastPositionOf(symFreeSpin, strip).value_or(stop) : stop;
    });
}

Grid& SpinGenerator::GenerateSpinForFreeSpinMode(Grid& grid, const ReelStrips& strips) {
    return DrawStops(grid, strips, [&grid](int reel, const ReelStrip& strip, int stop) {
        // Moves down the strip until the window shows no bonus symbol, writing each try into the
        // grid to test it. If every position shows one, the loop ends a full turn later, which is
        // the drawn stop again.
        for (const int end = stop + strip.size(); stop < end; ++stop) {
            ShowWindow(grid, reel, strip, stop);
            if (!grid.ReelShows(reel, symBonus)) break;
        }
        return stop;
    });
}

Grid& SpinGenerator::GenerateWildStreak(Grid& grid, const ReelStrips& strips) {
    return DrawStops(grid, strips, [](int reel, const ReelStrip& strip, int stop) {
        const std::optional<int> wild = LastPositionOf(symWild, strip);
        // Reels from the fifth on, and strips without a wild, keep their drawn stop.
        if (!wild || reel >= kWildStreakReels) return stop;
        // The remainder is taken before the halving, so three rows give an offset of 0, 0 or 1 and
        // four give 0, 0, 1 or 1. This draw uses the system generator and leaves the reel
        // generator's sequence alone.
        return *wild + static_cast<int>(lrand48() % numRows) / 2;
    });
}

}  // namespace veltrano
