/*
 * Runs two tests for each machine in kFleet on its built definition. One compares the symbols on
 * the strips and the wild's pays with the machine's flags. The other loads the built content,
 * seeds the generator and plays a series of paid spins, then holds the tallied rates against fixed
 * ranges.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "odds/BuiltGame.h"
#include "odds/Simulation.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "support/Fleet.h"

namespace odds {
namespace {

constexpr int kWild = 9;
constexpr int kFreeSpin = 10;
constexpr int kBonus = 11;

auto Between(double least, double most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

std::set<int> SymbolsOn(const veltrano::ReelStrips& strips) {
    std::set<int> symbols;
    for (const veltrano::ReelStrip& strip : strips) symbols.insert(strip.begin(), strip.end());
    return symbols;
}

class FleetOddsTest : public testing::TestWithParam<test::FleetMachine> {
protected:
    // Must stay declared above definition, whose initializer reads machine.id.
    const test::FleetMachine& machine = GetParam();
    const veltrano::SymbolDefinition definition = ReadBuiltMachine(machine.id).value();
};

TEST_P(FleetOddsTest, StripsAndPaysAreJustWhatThePayTableShows) {
    std::set<int> advertised{0, 1, 2, 3, 4, 5, 6, 7, 8, kWild};
    if (machine.freeSpins) advertised.insert(kFreeSpin);
    if (machine.bonus) advertised.insert(kBonus);
    EXPECT_EQ(SymbolsOn(definition.reels), advertised);
    EXPECT_THAT(SymbolsOn(definition.freeSpinReels), testing::IsSubsetOf(advertised));

    // A line can begin with a wild only where the player is told what that pays.
    EXPECT_EQ(std::ranges::max(definition.paytable.at(kWild)) > 0, machine.wildPays);
    for (const auto& strips : {definition.reels, definition.freeSpinReels}) {
        EXPECT_EQ(SymbolsOn({strips.front()}).contains(kWild), machine.wildPays);
    }
}

// So short a run leaves the return uncertain by about a point; docs/ODDS.md has the long one.
TEST_P(FleetOddsTest, AShortRunStaysNearTheIntendedOdds) {
    ASSERT_TRUE(LoadBuiltContent());
    Simulation simulation(machine.id, definition);
    // The fixed seed makes this generator's draws repeat from run to run, so the ranges below
    // don't pass or fail by chance.
    veltrano::SlotMachineUtils::GetInstance()->generator().RandomInit(1);
    for (int spin = 0; spin < 400'000; ++spin) simulation.PlayPaidSpin();

    const Simulation::Tally& tally = simulation.tally();
    EXPECT_THAT(tally.TotalReturn(), Between(0.925, 0.975));
    EXPECT_THAT(tally.Rate(tally.hits), Between(0.25, 0.5));
    // The inverse of a rate is the average number of spins per event: 30 to 150 means about 2,667
    // to 13,333 big wins in 400,000 spins.
    EXPECT_THAT(1 / tally.Rate(tally.bigWins), Between(30, 150));
    if (machine.bonus) {
        EXPECT_THAT(1 / tally.Rate(tally.bonuses), Between(60, 250));
    }
    if (machine.freeSpins) {
        EXPECT_THAT(1 / tally.Rate(tally.freeSpinRounds), Between(60, 250));
        // Holds the average round below 12 spins: 1,000 rounds may total at most 11,999.
        EXPECT_LT(tally.freeSpins, 12 * tally.freeSpinRounds) << "rounds prolong themselves";
    }
}

INSTANTIATE_TEST_SUITE_P(, FleetOddsTest, testing::ValuesIn(test::kFleet),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace odds
