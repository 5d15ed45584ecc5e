/*
 * Steps the coin counter frame by frame to check its pace, with a balance too large for 32 bits.
 */
#include <gtest/gtest.h>

#include "screens/hud/CoinCounter.h"

namespace slots {
namespace {

int FramesToReach(CoinCounter& counter, int64_t balance) {
    int frames = 0;
    // The limit keeps a stuck counter from hanging the test.
    for (; counter.shown() != balance && frames < 1000; ++frames) counter.StepTowards(balance);
    return frames;
}

TEST(CoinCounter, CountsUpGainsAndDropsToLosses) {
    constexpr int64_t kRich = 5'000'000'000;
    CoinCounter counter;
    counter.Set(kRich);

    counter.StepTowards(kRich + 600);
    // A gain of 600 moves 10 a frame: one step here, 59 more below.
    EXPECT_EQ(counter.shown(), kRich + 10);
    EXPECT_EQ(FramesToReach(counter, kRich + 600), 59);
    EXPECT_EQ(FramesToReach(counter, kRich), 1);
    EXPECT_EQ(FramesToReach(counter, kRich + 5), 5);
}

TEST(CoinCounter, SpeedsUpForALargeGainOnTopOfASmallOne) {
    CoinCounter counter;
    counter.StepTowards(20);
    EXPECT_LE(FramesToReach(counter, 1'000'000), 61);
}

}  // namespace
}  // namespace slots
