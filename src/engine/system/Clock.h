#pragma once

#include <cstdint>

namespace engine {

// The only clock that the game reads, from any thread. It is the system's wall clock until it is
// set; from then on it moves only when told to, which makes a run repeatable.
class Clock {
public:
    static constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

    // Since the epoch; 0 when the system's clock cannot be read.
    static int64_t Microseconds();
    static int64_t Seconds() { return Microseconds() / kMicrosecondsPerSecond; }

    static void SetSeconds(int64_t seconds);
    // Both move a clock that has been set.
    static void AdvanceMicroseconds(int64_t microseconds);
    static void AdvanceSeconds(int64_t seconds) {
        AdvanceMicroseconds(seconds * kMicrosecondsPerSecond);
    }
};

}  // namespace engine
