/*
 * Reels and their overlays are run frame by frame on a clock the tests move by hand, then checked
 * by the colours and bounds of what was drawn. LoadReels builds reels from the machine folder,
 * Play moves the clock and updates them, and an Inbox gathers the notifications they post. An
 * Inbox has to exist before the spin it listens to.
 */
#include "Notifications.h"
#include "engine/system/Clock.h"
#include "slotengine/presentation/AnticipateAnimHandler.h"
#include "slotengine/presentation/SymbolWinAnimHandler.h"
#include "slotengine/reels/ReelWindowTest.h"
#include "slotengine/reels/SlotLineManager.h"
#include "slotengine/reels/SlotReels.h"
#include "slotengine/reels/TVEReelTweener.h"
#include "support/Delivery.h"

namespace veltrano {
namespace {

using namespace test;

class OlderReelsTest : public ReelWindowTest {
protected:
    OlderReelsTest() {
        setenv("SDL_AUDIODRIVER", "none", /*overwrite=*/1);
        // A fixed start keeps the timing independent of the real time.
        engine::Clock::SetSeconds(1000);
    }

    // The first symbol's place and those of its right and lower neighbours are set before the
    // content is loaded.
    engine::Ref<SlotReels> LoadReels() const {
        auto reels = engine::MakeRef<SlotReels>(machineFolder);
        reels->setFirstIcon(kAnchor);
        reels->setRightIcon(kRight);
        reels->setDownIcon(kBelow);
        reels->LoadContent();
        return reels;
    }

    // A step is one frame at 60 per second, so 200 frames are about 3.3 seconds. The clock moves
    // first, so that the update sees the time pass.
    static void Play(SlotReels& reels, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::Clock::AdvanceMicroseconds(16'667);
            reels.Update();
        }
    }
};

TEST_F(OlderReelsTest, StopOnTheirGridSpinAfterSpin) {
    Inbox reelStops(notification::kReelSpinStopped);
    Inbox completed(notification::kSpinCompleted);
    const auto reels = LoadReels();
    const Grid twoBonuses = GridOf({kBonus, 0, 2, 1, 2, 2, 1, 1, 2, 0, 0, 2, kBonus, 0, 2});

    for (const Grid& grid : {plainGrid, twoBonuses}) {
        reels->StartSpin(grid);
        Play(*reels, 200);
        // Two bonus symbols prolong the spin: after 200 frames the plain grid has stopped while
        // the other still turns. Both are at rest after 400.
        EXPECT_EQ(reels->IsSpinning(), grid == twoBonuses);
        Play(*reels, 200);
        engine::Graphics::BeginFrame();
        reels->Draw();
        ExpectShown(grid);
    }
    Settle();
    // Five reels stop in each of the two spins, but completion is announced once per spin.
    EXPECT_EQ(reelStops.texts.size(), 10u);
    EXPECT_EQ(completed.texts.size(), 2u);
}

TEST_F(OlderReelsTest, FillTheWindowFromAShortStripAndMayDieInMidSpin) {
    // With one symbol on the strip, it has to repeat to reach even the last cell, row 2 of reel 4,
    // before any spin.
    WriteDefinition("[1]");
    auto reels = LoadReels();
    reels->Draw();
    EXPECT_EQ(ColorAt(2, 4), kGreen);

    reels->StartSpin(plainGrid);
    Play(*reels, 10);
    // This drops the reels while their tweens are under way. The tweener is then driven directly
    // for 400 frames, long enough for a whole spin, and no stop may be announced for the dead
    // reels.
    reels = nullptr;
    Inbox reelStops(notification::kReelSpinStopped);
    for (int frame = 0; frame < 400; ++frame) {
        engine::Clock::AdvanceMicroseconds(16'667);
        TVEReelTweener::Update();
    }
    Settle();
    EXPECT_THAT(reelStops.texts, testing::IsEmpty());
}

TEST_F(OlderReelsTest, TheLineOverlayDrawsTheChosenLinesThatLieInTheWindow) {
    WriteFile(
        folder / "PaytableDefinition.json",
        R"({"Lines": [[0, 1, 2, 3, 4], [5, 6, 7, 8, 9], [0, 15]], "LineColors": [[256, 0, 0, 1], [0, 0, 256, 1]]})");
    // Cells are numbered row by row from 0 to 14 in this window of 3 rows and 5 columns, so the
    // line [0, 15] reaches outside.
    SlotLineManager lines(machineFolder, kAnchor, kRight, kBelow, 3, 5);
    // Lines count from zero. Only 1, the blue middle row, can be drawn: 2 leaves the window, and 3
    // and -1 name no line. Nothing shows until DrawLines(true).
    lines.SetDrawArray({1, 2, 3, -1});
    lines.Draw();
    EXPECT_EQ(DrawnBounds(), engine::Rect{});

    lines.DrawLines(true);
    lines.Draw();
    EXPECT_EQ(DrawnBounds(), (engine::Rect{0, 357, 960, 6}));
    EXPECT_EQ(ColorAt(1, 2), kBlue);
}

TEST_F(OlderReelsTest, TheWinOverlayPulsesOnlyTheSymbolsOfItsShownLine) {
    const auto reels = LoadReels();
    SymbolWinAnimHandler overlay;
    for (const int reel : {0, 1}) {
        SlotSymbol symbol;
        symbol.LoadContent(machineFolder, reels->getParsedData()->symbols[0],
                           reel ? kRight : kAnchor);
        overlay.addWinLines(7 + reel);
        overlay.SetSymbolToAnimate(symbol, reel, {7 + reel});
    }
    overlay.ChangeWinlineToShow(1);
    // The pulse advances with each Draw, as the clock stands still here. After ten, the second
    // symbol has shrunk to between 17 and 19 from its centre, while the first keeps its size.
    for (int frame = 0; frame < 10; ++frame) {
        engine::Graphics::BeginFrame();
        overlay.Draw();
    }
    EXPECT_EQ(ColorAt(0, 0, 19), kRed);
    EXPECT_EQ(ColorAt(0, 1, 19), kBlack);
    EXPECT_EQ(ColorAt(0, 1, 17), kRed);
}

TEST_F(OlderReelsTest, TheAnticipationOverlayFramesAReelAndABonusSymbol) {
    const auto edges = tolvane::TextureUse::WithSheet(machineFolder + "win");
    AnticipateAnimHandler overlay("win", machineFolder + "win");
    // A point is two pixels. The reel's frame is three symbols high, so it ends at (50 + 3 * 60) *
    // 2 + 50 = 510 pixels with half an edge added. The bonus frame is one symbol high and reaches
    // right to (300 + 80) * 2 + 50 = 810.
    overlay.SetAnimationPosition(100, 50, 80, 60);
    overlay.SetBonusSymbolAnimation(300, 100, 80, 60);
    overlay.Draw();
    // An edge is a square of 50 points, centred on the frame's line.
    EXPECT_EQ(DrawnBounds(), (engine::Rect{150, 50, 660, 460}));

    // Only the reel's frame goes; the bonus symbol keeps its own.
    overlay.RemoveAnticipation();
    engine::Graphics::BeginFrame();
    overlay.Draw();
    EXPECT_EQ(DrawnBounds(), (engine::Rect{550, 150, 260, 220}));
}

}  // namespace
}  // namespace veltrano
