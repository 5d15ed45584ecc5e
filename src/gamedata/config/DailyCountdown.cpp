#include "gamedata/config/DailyCountdown.h"

#include <algorithm>

#include "engine/system/Clock.h"

namespace slots {

void DailyCountdown::Restart(int64_t duration) {
    duration_ = duration;
    lastSync_ = engine::Clock::Seconds();
    syncInProgress_ = false;
}

int64_t DailyCountdown::Update() {
    remaining_ = std::max<int64_t>(lastSync_ + duration_ - engine::Clock::Seconds(), 0);
    return remaining_;
}

}  // namespace slots
