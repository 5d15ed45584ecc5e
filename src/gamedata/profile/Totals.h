#pragma once

#include <cstdint>

namespace slots {

// What a spin report tells the server, and what the device keeps when the report fails.
struct Totals {
    int xp = 0;
    int64_t totalCoins = 0;
    int64_t maxWin = 0;
    int totalFreeSpins = 0;
    int totalSpins = 0;
    int bonusRounds = 0;

    bool operator==(const Totals&) const = default;
};

}  // namespace slots
