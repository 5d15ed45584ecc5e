/*
 * Plays ten spins on strips so small that the result of a spin is known beforehand, then compares
 * the tallied averages with sums worked by hand.
 */
#include <gtest/gtest.h>

#include "odds/Simulation.h"
#include "support/TestServer.h"

namespace odds {
namespace {

// Level 1 pays (2 + 4) / 2 + 1, and level 2 pays 9 / 3 and lets one player in two through, who
// gets 2 + 10 + 100 more: 63 in all.
constexpr char kContent[] = R"({
    "freespinCount": [{"symbolCount": "3", "freespinCount": "2", "multiplier": "2"}],
    "threelevelminigame": [
        {"level": "1", "payout": "2,4,0", "advanceTokenPayout": "1"},
        {"level": "2", "payout": "9,0,-1", "advanceTokenPayout": "2"},
        {"level": "3", "payout": "0", "advanceTokenPayout": "10"},
        {"level": "4", "payout": "100", "advanceTokenPayout": "0"}]})";

// Every spin of these strips draws the same, and only three ones pay: 5 on each line.
Simulation::Tally Play(const std::string& machine, veltrano::ReelStrips reels,
                       veltrano::ReelStrips freeSpinReels = {}) {
    test::LoadGameContent(kContent);
    veltrano::SymbolDefinition definition;
    definition.reels = std::move(reels);
    definition.freeSpinReels = std::move(freeSpinReels);
    definition.paytable.resize(11);
    // The index is the run length less one, so the 5 at index 2 pays for three.
    definition.paytable[1] = {0, 0, 5, 0, 0};

    Simulation simulation(machine, definition);
    for (int spin = 0; spin < 10; ++spin) simulation.PlayPaidSpin();
    return simulation.tally();
}

TEST(Odds, CountThePickGamesExpectedPay) {
    const Simulation::Tally tally = Play("ghostarmada", {{11}, {2}, {11}, {3}, {11}});
    EXPECT_DOUBLE_EQ(tally.Rate(tally.bonuses), 1);
    EXPECT_DOUBLE_EQ(tally.TotalReturn(), 63);
}

TEST(Odds, PlayFreeSpinsOnTheirOwnStripsByEachMachinesRules) {
    const veltrano::ReelStrips scatters{{10}, {2}, {10}, {3}, {10}};
    const veltrano::ReelStrips ones{{1}, {1}, {1}, {3}, {4}};
    // Three scatters win two free spins with multiplier 2: here each pays 5 * 2, while
    // piratequeens below pays a plain 5.
    EXPECT_DOUBLE_EQ(Play("ghostarmada", scatters, ones).TotalReturn(), 0.1 + 2 * 10);
    EXPECT_DOUBLE_EQ(Play("piratequeens", scatters, ones).TotalReturn(), 0.1 + 2 * 5);
    // The 9 is one of three symbols on its strip, yet the full 5 is expected from every spin.
    EXPECT_DOUBLE_EQ(Play("piratequeens", {{1}, {1}, {9, 2, 3}, {3}, {4}}).TotalReturn(), 5);
    // Each free spin would win further free spins, so the round could not end; an exception is
    // expected instead.
    EXPECT_THROW(Play("ghostarmada", scatters, scatters), std::runtime_error);
}

}  // namespace
}  // namespace odds
