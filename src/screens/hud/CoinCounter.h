#pragma once

#include <cstdint>

namespace slots {

// The amount that the heads-up display shows. A gain counts up over about a second; a loss shows
// at once.
class CoinCounter {
public:
    int64_t shown() const { return shown_; }
    void Set(int64_t coins);
    // Once a frame.
    void StepTowards(int64_t balance);

private:
    int64_t shown_ = 0;
    int64_t step_ = 0;
};

}  // namespace slots
