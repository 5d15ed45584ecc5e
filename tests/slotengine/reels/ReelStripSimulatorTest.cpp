/*
 * Steps a full set of five reels frame by frame and judges it by the frames it takes, the stops it
 * reports and the pixels it draws. A test loads the content, starts a spin with the grid to land
 * on, and calls Update until the callback has noted enough stops. That stepping draws nothing, so
 * tests that look at lines or pixels draw some frames afterwards. The list of stops is shared by
 * the helpers and has to be emptied before each new spin.
 */
#include "Notifications.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "slotengine/presentation/BRMLineAnimation.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "slotengine/reels/ReelWindowTest.h"
#include "support/Delivery.h"

namespace veltrano {
namespace {

using testing::ElementsAre;
using namespace test;

class ReelStripSimulatorTest : public ReelWindowTest {
protected:
    ReelStripSimulatorTest() {
        reels.setAnchorIcon(kAnchor);
        reels.setRightIcon(kRight);
        reels.setBottomIcon(kBelow);
        reels.setCallbackFunctionAndObj([this](int reel) { stops.push_back(reel); });
    }

    // The run counts reels from the left: a run of 3 covers reels 0 to 2.
    struct Win {
        int payline;
        int symbol;
        int run;
    };

    // The result keeps its wins in parallel lists, so each win must add one entry to every list or
    // the later ones no longer match.
    static ResultObject Winning(std::initializer_list<Win> wins) {
        ResultObject result;
        for (const auto [payline, symbol, run] : wins) {
            result.winningLines.push_back(payline);
            result.lineSymbols.push_back(symbol);
            result.lineRunLengths.push_back(run);
            // The coins tell the lines apart in the tests: payline 2 pays 102.
            result.lineWins.push_back(100 + payline);
            result.lineMultipliers.push_back(1);
            result.symbolMultipliers.push_back(1);
        }
        return result;
    }

    void Draw() {
        engine::Graphics::BeginFrame();
        reels.Draw();
        reels.DrawLines();
    }

    // Draws after every update, as some state, such as the shown line, is only there once a frame
    // has been drawn.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            reels.Update();
            Draw();
        }
    }

    // These return the frames that it took.
    int UntilStopped(size_t reelCount = 5) {
        // The limit of 2000 frames turns a reel that never stops into a failed expectation instead
        // of a test that hangs. Stops noted earlier count too, so a second call carries on with
        // the same spin.
        int frames = 0;
        for (; stops.size() < reelCount && frames < 2000; ++frames) reels.Update();
        return frames;
    }
    int Spin(const Grid& grid, const ResultObject& result = {}) {
        // With five stops left from the last spin, UntilStopped would return 0 at once.
        stops.clear();
        reels.StartSpin(grid, result);
        return UntilStopped();
    }

    ReelStripSimulator reels{machineFolder};
    std::vector<int> stops;
    // One bonus symbol lies on reel 0 (cell 0) and one on reel 2 (cell 12), so the second shows
    // only when the third reel stops, with two reels still to come.
    const Grid twoBonuses = GridOf({kBonus, 0, 2, 1, 2, 2, 1, 1, 2, 0, 0, 2, kBonus, 0, 2});
};

TEST_F(ReelStripSimulatorTest, StopsReelByReelOnTheGridAndTellsOnce) {
    Inbox completed(notification::kSpinCompleted);
    reels.LoadContent();
    EXPECT_TRUE(reels.IsInLinesPhase());

    Spin(plainGrid);
    EXPECT_THAT(stops, ElementsAre(0, 1, 2, 3, 4));
    // The last stop does not open the lines phase by itself: it takes two more frames, even
    // without a win.
    Play(1);
    EXPECT_FALSE(reels.IsInLinesPhase());
    Play(1);
    EXPECT_TRUE(reels.IsInLinesPhase());
    ExpectShown(plainGrid);
    EXPECT_EQ(reels.GetCurrentLine(), kNoLine);
    EXPECT_TRUE(reels.IsCycleComplete());
    // The notification is queued, so it has to be delivered before the count means anything. A
    // second one would show here as well.
    Settle();
    EXPECT_EQ(completed.texts.size(), 1u);
}

TEST_F(ReelStripSimulatorTest, AQuickStopAtAnyMomentIsNoSlowerAndStopsEveryReelInTurn) {
    reels.LoadContent();
    for (const Grid& grid : {plainGrid, twoBonuses}) {
        const int whole = Spin(grid);
        for (int moment = 0; moment < whole; ++moment) {
            stops.clear();
            reels.StartSpin(grid, {});
            // For late moments some reels have already stopped here. Their stops stay in the list,
            // so the check below also shows that the quick stop reports none of them twice.
            for (int frame = 0; frame < moment; ++frame) reels.Update();
            reels.QuickStopRequested();
            const int taken = moment + UntilStopped();
            EXPECT_THAT(stops, ElementsAre(0, 1, 2, 3, 4)) << moment;
            // Asked for before the first update, a quick stop must save at least 40 percent of the
            // frames. Later it only must not make the spin longer.
            EXPECT_LE(taken, moment == 0 ? whole * 0.6 : whole) << moment;
        }
    }
}

TEST_F(ReelStripSimulatorTest, TwoBonusSymbolsHoldBackTheLaterReelsAndFrameOneAtATime) {
    reels.LoadContent();
    const int plain = Spin(plainGrid);
    EXPECT_FALSE(reels.IsAnyReelAnticipated());

    stops.clear();
    reels.StartSpin(twoBonuses, {});
    // Carries the same spin on to the given number of stops, as the list is not emptied in
    // between, and returns the reels that have a frame round them.
    const auto framed = [&](size_t reelsStopped) {
        UntilStopped(reelsStopped);
        Draw();
        std::vector<int> found;
        for (int reel = 0; reel < 5; ++reel) {
            // A symbol reaches 20 points from its centre and the neighbour's begins 60 points
            // away, so at 35 points only a frame can give colour.
            if (ColorAt(1, reel, -35) != kBlack) found.push_back(reel);
        }
        return found;
    };
    EXPECT_THAT(framed(2), ElementsAre());
    EXPECT_THAT(framed(3), ElementsAre(3));
    EXPECT_THAT(framed(4), ElementsAre(4));
    EXPECT_THAT(framed(5), ElementsAre());
    // The last reel runs 45 + 0.8 * (40 + 0.8 * 40 + 5) symbols, not 45, at four frames each.
    EXPECT_EQ(Spin(twoBonuses) - plain, 61 * 4);
}

TEST_F(ReelStripSimulatorTest, TheAnticipationPicturesStandRoundTheFramedReel) {
    const auto edges = tolvane::TextureUse::WithSheet(machineFolder + "win");
    reels.SetSideAnticipationAnimation("win");
    reels.SetTopBottomAnticipationAnimation("win");
    reels.LoadContent();
    reels.StartSpin(twoBonuses, {});
    UntilStopped(3);
    Draw();
    // Squares of 50 points round the fourth reel (x 320), clear of its symbols and the fifth's:
    // the sides 35 points from its centre, the top and bottom half as far from the outer rows.
    const auto white = [&](int x, int y) { return PixelAt(2 * x, 2 * y) == kWhite; };
    // The right side's square is centred on x 355 and reaches from 330 to 380, so 375 is inside it
    // and just short of the fifth reel's symbol, which begins at 380. The upper square is centred
    // on y 257.5 and ends at 282.5, between the two heights tried. The lower one ends at 77.5 in
    // the same way.
    EXPECT_TRUE(white(375, 180));
    EXPECT_TRUE(white(343, 280));
    EXPECT_FALSE(white(343, 290));
    EXPECT_TRUE(white(343, 80));
    EXPECT_FALSE(white(343, 70));
}

TEST_F(ReelStripSimulatorTest, WinningLinesTakeTurnsOfSixtyFrames) {
    reels.LoadContent();
    Spin(plainGrid, Winning({{0, 1, 3}, {2, 0, 3}}));
    EXPECT_EQ(reels.GetShownLine(), nullptr);  // Nothing has been drawn since the stop.
    Play(2);

    std::vector<int64_t> shown;
    for (int turn = 0; turn < 3; ++turn) {
        // The cycle is complete only when both lines have had their turn, which is when the first
        // is shown again.
        EXPECT_EQ(reels.IsCycleComplete(), turn == 2);
        const int line = reels.GetCurrentLine();
        shown.push_back(reels.GetShownLine()->coins);
        // The line must hold for 59 updates and change on the 60th, so a turn that is one frame
        // too short or too long fails.
        for (int frame = 0; frame < 59; ++frame) reels.Update();
        EXPECT_EQ(reels.GetCurrentLine(), line);
        reels.Update();
    }
    EXPECT_THAT(shown, ElementsAre(100, 102, 100));
}

TEST_F(ReelStripSimulatorTest, TheShownRunPulsesOverItsAnimationUnderTheLine) {
    reels.LoadContent();
    const auto show = [&](Win win) {
        Spin(plainGrid, Winning({win}));
        Play(2);
    };

    show({0, 1, 3});
    // The animation's square reaches 25 points from the centre and the full symbol 20, so 19 is
    // white only while the symbol is smaller. The 10 points of height keep clear of the line
    // through the middle of the row.
    EXPECT_EQ(ColorAt(1, 2, -19, 10), kWhite);  // The shrunken symbol uncovers its animation.
    EXPECT_EQ(ColorAt(1, 3, -19, 10), kBlue);
    EXPECT_NE(ColorAt(1, 0, -35), kBlack);
    EXPECT_NE(ColorAt(1, 4, 35), kBlack);

    show({2, 0, 5});  // Along the top, of a symbol without animation.
    // The middle row is back at its full size, as the new spin has replaced the old win.
    EXPECT_EQ(ColorAt(1, 2, -19, 10), kGreen);
    // The symbol has shrunk here too, but with no animation under it the background shows.
    EXPECT_EQ(ColorAt(0, 2, -19, 10), kBlack);
    EXPECT_NE(ColorAt(0, 0, -35), kBlack);
    EXPECT_EQ(ColorAt(0, 4, 35), kBlack);

    reels.StopDisplayingAnimations();
    Play(1);
    ExpectShown(plainGrid);
}

TEST_F(ReelStripSimulatorTest, DrawsTheLinesBetOnWithEitherLineAnimation) {
    reels.LoadContent();
    for (const bool custom : {false, true}) {
        if (custom) reels.SetCustomLineAnimation(std::make_unique<BRMLineAnimation>());
        engine::Graphics::BeginFrame();
        reels.DrawSelectedLines(1);
        // The bounds are in pixels: the line runs across all five cells, from 40 points (80
        // pixels) to about 440, at the height of the middle row.
        EXPECT_EQ(DrawnBounds(), (engine::Rect{80, 359, 802, 10}));
        reels.DrawSelectedLines(1000);
    }
}

TEST_F(ReelStripSimulatorTest, AnOverriddenCellHoldsBackTheLinesUntilItHasSettled) {
    reels.LoadContent();
    Spin(plainGrid);
    Play(2);

    // At half size the symbol reaches 10 points from its centre, so 15 is black until it has grown
    // back.
    reels.SetTargetSymbol(2, 0, 0, 0.5f);
    // This keeps the cell's symbol and plays its animation, which is seen at 22 points, outside
    // the symbol's 20.
    reels.SetTargetSymbol(ReelStripSimulator::kPlayWinAnimation, 1, 1, 1);
    Play(2);
    EXPECT_EQ(ColorAt(0, 0), kBlue);
    EXPECT_EQ(ColorAt(0, 0, 15), kBlack);
    EXPECT_EQ(ColorAt(1, 1, 22), kWhite);
    // The lines are still held back after 22 frames in all and must be free after 32.
    Play(20);
    EXPECT_FALSE(reels.IsInLinesPhase());
    Play(10);
    EXPECT_TRUE(reels.IsInLinesPhase());
    EXPECT_EQ(ColorAt(0, 0, 15), kBlue);
    EXPECT_EQ(ColorAt(1, 1, 22), kBlack);
}

TEST_F(ReelStripSimulatorTest, AStripOfOneSymbolWorks) {
    // Replaces the definition that the fixture wrote, so it has to come before LoadContent. The
    // three rows can only be filled by going round the strip again.
    WriteDefinition("[2]");
    reels.LoadContent();
    const Grid allBlue = GridOf({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    Spin(allBlue);
    Play(2);
    ExpectShown(allBlue);
}

TEST_F(ReelStripSimulatorTest, GivesBackItsTexturesAndIsInertWhenNotLoaded) {
    reels.LoadContent();
    Spin(plainGrid, Winning({{0, 1, 3}, {0, 1, 3}}));
    Play(2);
    // 200 frames are more than three turns of 60, so both lines have been shown, and textures
    // taken for one turn would have piled up by now.
    for (int frame = 0; frame < 200; ++frame) reels.Update();
    reels.UnloadContent();

    EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(machineFolder + "symbols"), 0);
    EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(machineFolder + "win"), 0);
    EXPECT_FALSE(tolvane::TVESpriteFrameCache::GetInstance()->SpriteAnimationByName("symbols"));
    // After unloading, a spin, a quick stop, an update and a drawing must all pass without effect,
    // so nothing at all is drawn.
    reels.StartSpin(plainGrid, {});
    reels.QuickStopRequested();
    Play(1);
    EXPECT_EQ(DrawnBounds(), engine::Rect{});
}

}  // namespace
}  // namespace veltrano
