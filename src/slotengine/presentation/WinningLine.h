#pragma once

#include <cstdint>

namespace veltrano {

// One winning line of a spin, as the reel window remembers it while it shows the win.
struct WinningLine {
    int payline = 0;  // Counted from 0.
    int64_t coins = 0;
    int lineMultiplier = 1;
    int symbolMultiplier = 1;
    int symbol = 0;
};

}  // namespace veltrano
