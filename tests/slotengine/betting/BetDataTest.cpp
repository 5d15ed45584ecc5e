/*
 * Steps a fresh bet past both ends of its lines, where increments and decrements hold still, then
 * replaces the allowed amounts beneath it.
 */
#include <gtest/gtest.h>

#include "slotengine/betting/SlotMachineDataManager.h"

namespace veltrano {
namespace {

TEST(BetData, StepsStopAtTheEndsWhereCyclingWrapsRound) {
    SlotMachineDataManager bet;
    bet.SetMaxBetForCurrentBetAmount();
    bet.IncrementBetLines();
    EXPECT_EQ(bet.GetTotalBet(), 30 * 10);
    bet.SetBetLines();
    bet.DecrementBetLines();
    EXPECT_EQ(bet.GetTotalBet(), 1 * 10);

    bet.SetBetValues({2, 4, 6});
    bet.SetBetAmountPerLine();
    EXPECT_EQ(bet.GetBetAmountPerLine(), 10) << "10 is no longer an option";
    bet.SetMinBetAmount();
    bet.IncrementBetAmount();
    // The lines go from 1 to their next option, 5.
    bet.IncrementBetLines();
    EXPECT_EQ(bet.GetTotalBet(), 5 * 4);
}

}  // namespace
}  // namespace veltrano
