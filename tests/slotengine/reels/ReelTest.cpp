/*
 * Checks a single reel without graphics, by the faces it lists while moving, and the motion that
 * carries them past the window. A reel gets its target column first and then a run, which is laid
 * out so that the old column still fills the window as the spin sets off.
 */
#include <gmock/gmock.h>

#include "slotengine/evaluation/SlotEngineConstants.h"
#include "slotengine/reels/Reel.h"

namespace veltrano {
namespace {

using testing::ElementsAre;
using Face = Reel::Face;

constexpr int kTall = 12;
constexpr int kWild = 9;

class ReelTest : public testing::Test {
protected:
    // The number of rows is shared by the whole program, so it is set before any reel is made.
    ReelTest() { SlotEngineConstants::numRows = 3; }

    static Reel ReelOf(ReelStrip strip, int stop) { return {std::move(strip), stop, 200, 50}; }

    // The column has to be aimed at first, as the run is laid out from the new stop.
    static void Spin(Reel& reel, const std::vector<int>& column, int runLength) {
        reel.AimAt(column);
        reel.StartSpin(runLength, [](int symbol) { return symbol == kTall; });
    }

    // Lists the faces from the one that arrives last to those already in the window.
    static std::vector<int> DisplayStrip(const Reel& reel) {
        std::vector<int> symbols;
        reel.ForEachMovingFace([&](Face face, float) { symbols.push_back(face.symbol); });
        return symbols;
    }
};

TEST_F(ReelTest, SetsOffWithTheOldColumnStillInTheWindow) {
    Reel reel = ReelOf({0, 1, 2, 3, 4, 5}, 4);
    Spin(reel, {0, 1, 2}, 7);

    // The peeking entry, the run, the old column, and its last symbol again.
    EXPECT_THAT(DisplayStrip(reel), ElementsAre(5, 0, 1, 2, 3, 4, 5, 0, 4, 5, 0, 0));
    std::vector<int> inWindow;
    reel.ForEachMovingFace([&](Face face, float y) {
        // Three rows of 50 from 200 down stand at 200, 150 and 100.
        if (y <= 200 && y >= 100) inWindow.push_back(face.symbol);
    });
    EXPECT_THAT(inWindow, ElementsAre(4, 5, 0));
}

TEST_F(ReelTest, KeepsItsStopForAColumnThatTheStripLacksAlsoOnAShorterStrip) {
    Reel reel = ReelOf({0, 1, 2, 3, 4, 5}, 4);
    // Stop 4 on a strip of three entries wraps to 1, which gives 7, 8 and then 6 again.
    reel.ReplaceStrip({6, 7, 8});
    reel.AimAt({1, 1, 1});
    EXPECT_THAT(reel.column(), ElementsAre(Face{7, 0}, Face{8, 0}, Face{6, 0}));
}

TEST_F(ReelTest, ATallSymbolCutByTheWindowIsWholeAgainAsItMovesOff) {
    Reel reel = ReelOf({1, 2, kTall, kTall, kTall, 3}, 3);
    // A face's second number is its part of the tall symbol. The window starts at entry 3, so part
    // 0 is cut off.
    EXPECT_THAT(reel.column(), ElementsAre(Face{kTall, 1}, Face{kTall, 2}, Face{3, 0}));

    // The run would end in a second tall symbol, which must not join the first.
    Spin(reel, {1, 2, kTall}, 5);
    // The run 1, 2, 12, 12, 12 gives its last entry to the missing part of the old symbol, and its
    // two other tall entries become wild.
    EXPECT_THAT(DisplayStrip(reel), ElementsAre(3, 1, 2, kWild, kWild, kTall, kTall, kTall, 3, 3));
}

TEST(ReelMotion, SpeedsUpOvershootsAndSnapsBack) {
    ReelMotion motion;
    motion.Start(300, 0);
    std::vector<float> path;
    while (!motion.IsStopped()) {
        motion.Step(1, true);
        path.push_back(motion.position());
    }

    // Speeds of 0.5, 1.5, 3, 5, 7.5, 10.5, 13.5 and 16.5, then the limit of 15.
    EXPECT_THAT(std::vector(path.begin(), path.begin() + 10),
                ElementsAre(299.5, 298, 295, 290, 282.5, 272, 258.5, 242, 227, 212));
    EXPECT_EQ(std::ranges::min(path), -44.5f);
    EXPECT_EQ(path.back(), 0);
}

}  // namespace
}  // namespace veltrano
