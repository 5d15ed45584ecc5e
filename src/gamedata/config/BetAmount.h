#pragma once

#include <cstdint>

namespace slots {

// One step of the bet per line.
struct BetAmount {
    int coins = 0;
    int unlockLevel = 0;
    int64_t coinRequired = 0;  // The balance from which this step is the default bet.
};

}  // namespace slots
