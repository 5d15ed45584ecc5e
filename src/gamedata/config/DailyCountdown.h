#pragma once

#include <cstdint>

namespace slots {

// The seconds until the next daily bonus: set by the server, run down on the device's clock.
class DailyCountdown {
public:
    void BeginSync() { syncInProgress_ = true; }
    // Counts from now, and ends the sync.
    void Restart(int64_t duration);
    // Brings `remaining` up to date and returns it.
    int64_t Update();

    int64_t remaining() const { return remaining_; }
    bool syncInProgress() const { return syncInProgress_; }

private:
    int64_t lastSync_ = 0;
    int64_t duration_ = 0;
    int64_t remaining_ = 0;
    bool syncInProgress_ = false;
};

}  // namespace slots
