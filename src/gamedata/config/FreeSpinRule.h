#pragma once

namespace slots {

// What a number of free-spin symbols awards.
struct FreeSpinRule {
    int symbolCount = 0;
    int freespinCount = 0;
    int multiplier = 0;
};

}  // namespace slots
