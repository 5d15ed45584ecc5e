#include "screens/hud/CoinCounter.h"

#include <algorithm>

namespace slots {
namespace {

constexpr int kCountingFrames = 60;

}  // namespace

void CoinCounter::Set(int64_t coins) {
    shown_ = coins;
    step_ = 0;
}

void CoinCounter::StepTowards(int64_t balance) {
    // A larger gain on top of one still being counted takes no longer than it would alone.
    const int64_t gain = balance - shown_;
    step_ = std::max({step_, gain / kCountingFrames, int64_t{1}});
    if (gain > step_) {
        shown_ += step_;
    } else {
        Set(balance);
    }
}

}  // namespace slots
