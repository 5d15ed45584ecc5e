#pragma once

namespace veltrano {

// Stands for a winning line's place in the result when no line is shown.
inline constexpr int kNoLine = -651;

// One winning line of a spin, as the reel window remembers it while it shows the win.
struct WinningLine {
    int payline = 0;  // Counted from 0.
    int coins = 0;
    int lineMultiplier = 1;
    int symbolMultiplier = 1;
    int symbol = 0;
};

}  // namespace veltrano
