/*
 * Holds the random generator, and the reels drawn with it, against the standard library's Mersenne
 * twister. StandardTwister gives the expected stream, and the tests consume it in step with the
 * generator under test, so an extra or missing draw shows as a mismatch from there on. The
 * generator shared by the reel tests is seeded anew for each of them.
 */
#include <gmock/gmock.h>

#include <climits>
#include <numeric>
#include <random>

#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/evaluation/SpinGenerator.h"
#include "slotengine/machines/GameRules.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;
using testing::Each;

std::mt19937 StandardTwister(uint32_t seed) {
    std::mt19937 twister(seed);
    // Seeding from a number discards 37 outputs; seeding from an array, as the published example
    // shows, discards none.
    twister.discard(37);
    return twister;
}

ReelStrip Column(const Grid& grid, int reel) {
    return {grid.At(0, reel), grid.At(1, reel), grid.At(2, reel)};
}

TEST(Mersenne, IsTheStandardTwisterFromItsThirtyEighthOutput) {
    for (uint32_t seed : {0u, 5489u, 0xFFFFFFFFu}) {
        CRandomMersenne ours(seed);
        std::mt19937 standard = StandardTwister(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.BRandom(), standard()) << seed << " " << i;
    }
}

TEST(Mersenne, SeedsFromAnArrayAsTheAlgorithmsPublishedExampleDoes) {
    CRandomMersenne ours(0);
    ours.RandomInitByArray(std::array<uint32_t, 4>{0x123, 0x234, 0x345, 0x456});
    for (uint32_t expected : {1067595299u, 955945823u, 477289528u}) {
        EXPECT_EQ(ours.BRandom(), expected);
    }
}

TEST(Mersenne, RejectsTheOutputsThatWouldFavourLowValues) {
    // Only two whole intervals fit into 32 bits, so about three outputs in ten are rejected.
    constexpr uint32_t kInterval = 1'500'000'000;
    CRandomMersenne ours(7);
    std::mt19937 standard = StandardTwister(7);

    // Neither of these two calls may take an output, or the comparison below would be out of step.
    EXPECT_EQ(ours.IRandomX(4, 4), 4);
    EXPECT_EQ(ours.IRandomX(4, 3), INT_MIN);
    for (int i = 0; i < 100; ++i) {
        // The two whole intervals end at 3,000,000,000, so an output from there up is skipped and
        // the next one tried.
        uint32_t output = standard();
        while (output / kInterval >= 2) output = standard();
        ASSERT_EQ(ours.IRandomX(-10, kInterval - 11), static_cast<int>(output % kInterval) - 10);
    }
}

class SpinGeneratorTest : public testing::Test {
protected:
    SpinGeneratorTest() {
        UseGameLayout();
        SlotMachineUtils::GetInstance()->generator().RandomInit(11);
    }

    Grid Draw(const ReelStrips& strips, _spinModes mode) {
        Grid grid;
        SpinGenerator::GenerateSpin(strips, mode, grid);
        return grid;
    }
};

TEST_F(SpinGeneratorTest, ShowsTheWindowBelowOneDrawPerReelWrappingRoundTheStrip) {
    ReelStrips strips;
    for (int length : {7, 1, 2, 29, 4}) {
        ReelStrip& strip = strips.emplace_back(length);
        std::iota(strip.begin(), strip.end(), 0);
    }
    std::mt19937 standard = StandardTwister(11);

    for (int spin = 0; spin < 200; ++spin) {
        const Grid grid = Draw(strips, _spinModes::Normal);
        for (int reel = 0; reel < 5; ++reel) {
            const int length = strips[reel].size();
            // A strip of one symbol takes no draw. On the strip of two, stop 1 shows 1, 0, 1.
            const int stop = length == 1 ? 0 : standard() % length;
            ASSERT_EQ(Column(grid, reel),
                      (ReelStrip{stop, (stop + 1) % length, (stop + 2) % length}));
        }
    }
}

TEST_F(SpinGeneratorTest, OtherModesSteerTheStops) {
    const ReelStrips strips(5, {symFreeSpin, 1, symBonus, symFreeSpin, 2, 3, symWild, 4, 5, 6});
    for (int spin = 0; spin < 50; ++spin) {
        const Grid forced = Draw(strips, _spinModes::ForcedFreeSpin);
        // The free spin at index 3 is chosen over the one at index 0, whose window would also show
        // the bonus at index 2.
        for (int reel : {0, 2, 4}) ASSERT_EQ(Column(forced, reel), (ReelStrip{symFreeSpin, 2, 3}));

        ASSERT_EQ(Draw(strips, _spinModes::FreeSpinMode).ReelsShowing(symBonus), 0);

        const Grid streak = Draw(strips, _spinModes::WildStreak);
        for (int reel : {0, 1, 2, 3}) ASSERT_THAT(streak.At(0, reel), testing::AnyOf(symWild, 4));
    }
}

TEST_F(SpinGeneratorTest, SurvivesStripsThatNoModeCanSatisfy) {
    // One strip holds nothing but the symbol to avoid, one is empty and three are missing. The
    // draw must still end.
    const Grid grid = Draw({{symBonus}, {}}, _spinModes::FreeSpinMode);
    EXPECT_THAT(Column(grid, 0), Each(symBonus));
    EXPECT_THAT(Column(grid, 1), Each(Grid::kEmpty));
    EXPECT_THAT(Column(grid, 4), Each(Grid::kEmpty));
}

}  // namespace
}  // namespace veltrano
