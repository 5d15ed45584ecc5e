#include "gamedata/config/DailyCountdown.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace slots {

void DailyCountdown::Restart(int64_t duration) {
    // No clock overflows within this range, whatever a reply says.
    duration_ = std::clamp<int64_t>(duration, 0, INT32_MAX);
    remaining_ = duration_;
    lastSync_ = engine::Clock::Seconds();
    syncInProgress_ = false;
}

int64_t DailyCountdown::Update() {
    remaining_ = std::max<int64_t>(lastSync_ + duration_ - engine::Clock::Seconds(), 0);
    return remaining_;
}

}  // namespace slots
