#include "engine/system/Clock.h"

#include <sys/time.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> isSet{false};
std::atomic<int64_t> setTime{0};

}  // namespace

int64_t Clock::Microseconds() {
    if (isSet) return setTime;
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) return 0;
    return now.tv_sec * kMicrosecondsPerSecond + now.tv_usec;
}

void Clock::SetSeconds(int64_t seconds) {
    setTime = seconds * kMicrosecondsPerSecond;
    isSet = true;
}

void Clock::AdvanceMicroseconds(int64_t microseconds) { setTime += microseconds; }

}  // namespace engine
