#pragma once

#include "slotengine/evaluation/Grid.h"
#include "slotengine/evaluation/ReelStrip.h"

namespace veltrano {

enum class _spinModes { ForcedFreeSpin, FreeSpinMode, WildStreak, Normal };

// Decides where the reels stop: a spin's outcome is drawn here and nowhere else. A reel without
// a strip, or with an empty one, keeps its cells as they were.
class SpinGenerator {
public:
    static void GenerateSpin(const ReelStrips& strips, _spinModes mode, Grid& out);

    // Every stop is equally likely.
    static Grid& GenerateNormalSpin(Grid& grid, const ReelStrips& strips);
    // The first, third and fifth reel show the free-spin symbol.
    static Grid& GenerateFreeSpin(Grid& grid, const ReelStrips& strips);
    // No reel shows the bonus symbol, unless its strip has no window without one.
    static Grid& GenerateSpinForFreeSpinMode(Grid& grid, const ReelStrips& strips);
    // The first four reels stop at or just past a wild.
    static Grid& GenerateWildStreak(Grid& grid, const ReelStrips& strips);
};

}  // namespace veltrano
