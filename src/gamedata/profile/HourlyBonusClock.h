#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gamedata/profile/CallQueue.h"

namespace slots {

// The server keeps the time of the last hourly bonus, on its own clock. This carries that time
// over to the local clock, into `GameUtil`, and sets the reminder for the next bonus.
class HourlyBonusClock {
public:
    explicit HourlyBonusClock(CallQueue& calls) : calls_(calls) {}

    void Fetch(const std::string& userID);
    // For a bonus that has just been collected.
    void Restart(const std::string& userID);
    // Both on the server's clock; a player may never have had a bonus.
    void Set(int64_t serverSeconds, std::optional<int64_t> lastBonusMilliseconds);

    bool IsKnown() const { return hourlyBonusKnown_; }

private:
    void OnBonusTime(const std::string& reply);

    CallQueue& calls_;
    bool hourlyBonusKnown_ = false;
};

}  // namespace slots
