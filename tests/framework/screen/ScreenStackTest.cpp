/*
 * Drives the screen manager through a scripted game and checks what each screen hears, in which
 * order and in which frame. Spy screens write their events into one shared list, which a test
 * empties with Take before the part it examines. Window coordinates are converted to design points
 * before a screen sees them, so expected values are often half the pixels sent. The transition
 * tests count frames from TransitionTo: 25 of fading, a dark stretch with an empty stack, then the
 * next screen. Screens, textures and decoding requests outlive a single test, so tests clear the
 * stack or compare with counts taken at their start.
 */
#include <array>
#include <optional>
#include <thread>

#include "engine/core/Array.h"
#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/TexturePool.h"
#include "framework/display/ArtAhead.h"
#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "support/GameTest.h"
#include "support/Spies.h"

namespace tolvane {
namespace {

using engine::MakeRef;
using engine::Ref;
using test::SpyScreen;
using testing::ElementsAre;
using Phase = engine::TouchPhase;
using Picture = desktop::DrivenGame::Picture;

TVEScreenManager& Screens() { return *EngineUtils::GetInstance()->screenManager; }

// Fixture for tests on the one shared stack. The stack is emptied both before and after a test,
// because screens left there would take up places and add their own calls to the list.
class ScreenStack : public test::GameTest {
protected:
    // At the default 960 by 640 the ratio is 1 and the margins are 0, so a design point is exactly
    // two window pixels.
    explicit ScreenStack(Picture picture = Picture::OnePixel, int width = 960, int height = 640)
        : GameTest(picture, width, height) {
        ClearScreens();
    }
    ~ScreenStack() override { ClearScreens(); }

    // The caller gets a second reference beside that of the stack. A test that ignores the result
    // lets the stack decide when the screen dies, which is what puts "gone" right after "unload"
    // in the lists.
    Ref<SpyScreen> Push(const std::string& name) {
        auto screen = MakeRef<SpyScreen>(name, calls);
        PushScreen(screen);
        return screen;
    }
    // Touches reach the screen within this call, without a frame being run. Frames come from the
    // methods of game, such as Back and Wait.
    void Fingers(Phase phase, std::vector<desktop::JavaShell::Touch> fingers) {
        shell.Touches(phase, fingers);
    }

    test::Calls calls;
};

// The ratio is the smaller of width / 960 and height / 640, and what is left over is split between
// both sides. For 1280 by 720 that is min(1.333, 1.125) = 1.125, so the area is 1080 wide and
// starts at (1280 - 1080) / 2 = 100. For 1024 by 768 the margin of 42.67 loses its fraction and
// becomes 42.
TEST(ScreenMetrics, CentreTheDesignAreaInAnyWindow) {
    struct Case {
        engine::Size window;
        float ratio;
        int left;
        int bottom;
    };
    EngineUtils& metrics = *EngineUtils::GetInstance();
    metrics.setIsHDDisplay(true);
    for (const auto& [window, ratio, left, bottom] : {Case{{960, 640}, 1, 0, 0},
                                                      {{1136, 640}, 1, 88, 0},
                                                      {{1280, 720}, 1.125, 100, 0},
                                                      {{800, 480}, 0.75, 40, 0},
                                                      {{1024, 768}, 16 / 15.f, 0, 42}}) {
        SCOPED_TRACE(window.width);
        metrics.SetMetrics(window, {960, 640});
        EXPECT_FLOAT_EQ(metrics.getResolutionHandler(), ratio);
        EXPECT_EQ(metrics.getscreenWidthOffset(), left);
        EXPECT_EQ(metrics.getscreenHeightOffset(), bottom);
        EXPECT_EQ(metrics.logicalWidth, 480);
        // One design point spans 2 * ratio pixels, so 200 * ratio pixels are 100 points. The extra
        // pixel shows that fractions are dropped: at ratio 0.75 it adds 0.67 of a point, which
        // rounding would turn into 101.
        EXPECT_EQ(metrics.WindowToDesign(left + ratio * 200 + 1, bottom + ratio * 100 + 1),
                  (DesignPoint{100, 50}));
    }
}

TEST(DisplayList, OwnsAndReordersItsChildren) {
    DisplayContainer list;
    const TVEBasicObject stranger;
    std::vector<TVEBasicObject*> children;
    for (int i = 0; i < 3; ++i) {
        auto child = MakeRef<TVEBasicObject>();
        // The raw pointers stay valid after the move because the list now holds the reference that
        // keeps each child alive.
        children.push_back(child.get());
        list.addDisplayChild(std::move(child));
    }
    // From 0, 1, 2 this makes 1, 2, 0, and the next call makes 2, 1, 0. The stranger is not in the
    // list, so raising it must change nothing.
    list.setToTop(children[0]);
    list.setIndex(0, children[2]);
    list.setToTop(&stranger);
    EXPECT_EQ(list.getIndexOfDisplayChild(children[2]), 0u);
    EXPECT_EQ(list.getIndexOfDisplayChild(children[0]), 2u);
    EXPECT_EQ(list.getIndexOfDisplayChild(&stranger), engine::Array::kNotFound);

    // Without this reference the removal would destroy the child and its count could no longer be
    // read. The count of 2 is this one and the list's own.
    const Ref<TVEBasicObject> removed(children[1]);
    EXPECT_EQ(removed->ReferenceCount(), 2);
    list.removeDisplayChild(removed.get());
    EXPECT_EQ(removed->ReferenceCount(), 1);
}

TEST_F(ScreenStack, UpdatesAllScreensButGivesInputToTheTopOne) {
    game.Back();  // Nobody is there to hear it.
    const auto lower = Push("a");
    const auto upper = Push("b");
    calls.Take();

    // Touches count y from the top of the window, design points from the bottom: 201.7 / 2 gives
    // 100 and (640 - 539) / 2 gives 50, both without their fraction.
    Fingers(Phase::Began, {{.x = 201.7f, .y = 539}});
    game.Back();
    // Input comes first, then the updates and the drawing, both from the bottom of the stack to
    // the top. Back runs the single frame seen here.
    EXPECT_THAT(calls.Take(), ElementsAre("b touch 100 50", "b back", "a update", "b update",
                                          "a draw", "b draw"));
    EXPECT_FALSE(lower->IsActive());
    EXPECT_TRUE(upper->IsActive());
}

TEST_F(ScreenStack, OneScreenLeavesAFrameAndThatFrameUpdatesNone) {
    const auto stays = Push("a");
    // The returned reference ends with the statement, so the stack holds the last one and the
    // screen is destroyed as soon as it is taken out.
    Push("b")->ExitScreen();
    Push("c")->ExitScreen();
    calls.Take();

    game.Wait(3);
    // Frame 1 drops b and still draws c, frame 2 drops c, and neither updates a screen. Only frame
    // 3, with nobody left to drop, updates a.
    EXPECT_THAT(calls.Take(), ElementsAre("b unload", "b gone", "a draw", "c draw", "c unload",
                                          "c gone", "a draw", "a update", "a draw"));
    EXPECT_TRUE(stays->IsActive());
}

TEST_F(ScreenStack, RefusesAnEleventhScreen) {
    for (int i = 0; i < 10; ++i) Push("a");
    calls.Take();
    Push("b");
    // Ten screens are the limit. The refused one is released without being loaded, so its end is
    // the only entry.
    EXPECT_THAT(calls.Take(), ElementsAre("b gone"));
}

TEST_F(ScreenStack, ASecondFingerPinchesInsteadOfTouching) {
    Push("a")->EnableZoom();
    calls.Take();

    Fingers(Phase::Began, {{0, 100, 600}});
    Fingers(Phase::Began, {{1, 200, 600}});
    // The fingers are now 300 pixels apart instead of 100, yet the zoom stands at 1.5 and not at
    // 3. In the camera's value, 250 is the point halfway between 100 and 400.
    Fingers(Phase::Moved, {{1, 400, 600}});
    EXPECT_FLOAT_EQ(EngineUtils::GetInstance()->getScreenZoomFactor(), 1.5f);
    EXPECT_FLOAT_EQ(EngineUtils::GetInstance()->getCameraX(), 1.5f * 250 / 20);
    Fingers(Phase::Cancelled, {{1, 400, 600}});
    Fingers(Phase::Moved, {{0, 110, 600}});
    // The second finger's start and move are kept from the screen, but its cancelling arrives as
    // an end at 400 / 2 = 200. After that the first finger is an ordinary touch again, and 110
    // pixels become 55 points.
    EXPECT_THAT(calls.Take(), ElementsAre("a touch 50 20", "a end 200 20", "a move 55 20"));
}

TEST_F(ScreenStack, ScrollsFromTheThirdMoveAndKeepsTheCameraInTheWorld) {
    EngineUtils& view = *EngineUtils::GetInstance();
    view.setWorldWidth(600);
    auto screen = MakeRef<TVEGameScreen>();
    screen->EnableScreenScroll();
    PushScreen(screen);

    // Four moves of 10 points each: the first two are held back, so the camera goes 2 * 10 = 20.
    // Dragging to the left moves the camera to the right.
    game.Drag({400, 100}, {360, 100}, 4);
    EXPECT_EQ(view.getCameraX(), 20);
    game.Drag({400, 100}, {0, 0}, 10);
    // Ten moves of 40 would carry the camera far past the edge. It stops at the world's width less
    // the visible width, 600 - 480 = 120, and the downward part of the drag leaves y at 0.
    EXPECT_EQ(view.getCameraX(), 120);
    EXPECT_EQ(view.getCameraY(), 0);
}

TEST_F(ScreenStack, TheHomeKeyNeverReachesAScreenThatIsBeingReleased) {
    // UnloadContent marks the moment from which the key must no longer arrive, so a call that
    // comes too late fails the test from inside the screen.
    struct Guarded : TVEGameScreen {
        void UnloadContent() override { unloaded = true; }
        void HandleHomeButton() override { EXPECT_FALSE(unloaded); }
        bool unloaded = false;
    };
    // Presses the key without pause while the loop below creates and drops screens, to hit the
    // short moment of a release. The jthread asks its function to stop and joins it when the test
    // ends.
    const std::jthread shellThread([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Screens().HandleHomeButton();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        PushScreen(MakeRef<Guarded>());
        Screens().TopScreen()->ExitScreen();
        // Called directly instead of running a whole frame. An update drops one screen that has
        // exited, so the stack is empty again before the next round.
        Screens().Update(0);
    }
}

TEST_F(ScreenStack, TheTransitionSwapsScreensInTheDarkAndLendsTheirTextures) {
    Push("old");
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"popups", "common"};
    TransitionTo(std::move(next));
    calls.Take();

    game.Tap({10, 10});
    game.Back();
    game.Wait(22);
    // Tap takes two frames and Back one, which with the 22 waited makes 25. The list holds nothing
    // but drawing, so during the fade the old screen is neither updated nor given the tap or the
    // key.
    EXPECT_EQ(calls.Take(), std::vector<std::string>(25, "old draw"));
    game.Wait(3);
    // The old screen goes in frame 26. Nothing is drawn for the rest of these three frames, as the
    // stack is empty.
    EXPECT_THAT(calls.Take(), ElementsAre("old unload", "old gone"));
    // The new screen has not loaded yet, so this one use is the transition's, held on the screen's
    // behalf.
    EXPECT_EQ(TVETextureCache::GetUseCount("common"), 1);
    game.Wait();
    EXPECT_THAT(calls.Take(), ElementsAre("new load", "new draw"));
    game.Wait(24);
    EXPECT_EQ(calls.Take(), std::vector<std::string>(24, "new draw"));
    game.Wait(2);
    // The new screen is drawn 26 times without an update, counting the frame that loaded it.
    // Updates start only after the transition has let go.
    EXPECT_THAT(calls.Take(), ElementsAre("new draw", "new update", "new draw"));

    ClearScreens();
    EXPECT_EQ(TVETextureCache::GetTextureWithName("common"), nullptr);
}

TEST_F(ScreenStack, TheNextScreensTexturesAreDecodedWhileThePictureFades) {
    using engine::DecodeAhead;
    // Work left by earlier tests must be finished first, or the two counts taken next could change
    // on their own.
    DecodeAhead::WaitUntilIdle();
    const size_t asked = DecodeAhead::AskedCount();
    const size_t waiting = DecodeAhead::WaitingBytes();
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"paytable", "splash"};
    TransitionTo(std::move(next));
    // The requests are made by TransitionTo itself, before a frame has run. That leaves the whole
    // fade for decoding.
    EXPECT_EQ(DecodeAhead::AskedCount(), asked + 2);
    DecodeAhead::WaitUntilIdle();
    EXPECT_GT(DecodeAhead::WaitingBytes(), waiting);

    ASSERT_TRUE(game.UntilScreen("SpyScreen"));
    // Both counts are back where they began: the new screen's textures have taken the decoded
    // pictures, and no request is left over.
    EXPECT_EQ(DecodeAhead::AskedCount(), asked);
    EXPECT_EQ(DecodeAhead::WaitingBytes(), waiting);
}

TEST_F(ScreenStack, WhatTheOldScreenShowsAndTheNextNeedsStaysLoadedThroughTheDark) {
    auto old = MakeRef<SpyScreen>("old", calls);
    old->content = {"popups", "common"};
    PushScreen(old);
    // Leaves the stack as the only owner, so that the transition really destroys the old screen.
    old = nullptr;
    const TVETexture2D* popups = TVETextureCache::GetTextureWithName("popups");
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"popups"};
    next->content = {"common"};
    TransitionTo(std::move(next));

    bool stayed = true;
    game.AfterEachFrame([&] {
        // Comparing the pointer also catches a texture that was freed and loaded again between two
        // frames, which a test for presence alone would miss.
        stayed = stayed && TVETextureCache::GetTextureWithName("popups") == popups &&
                 TVETextureCache::GetTextureWithName("common");
    });
    ASSERT_TRUE(game.Until([] { return !desktop::DrivenGame::InTransition(); }));
    // The callback refers to locals of this test, so it is taken away before they end.
    game.AfterEachFrame(nullptr);
    EXPECT_TRUE(stayed);
    // A single use each shows that the old screen and the transition have both given theirs back.
    EXPECT_EQ(TVETextureCache::GetUseCount("popups"), 1);
    EXPECT_EQ(TVETextureCache::GetUseCount("common"), 1);
}

TEST_F(ScreenStack, TheNextScreenTakesItsArtOnlyOnceTheWorkersHaveFilledIt) {
    using Progress = engine::DecodeAhead::Progress;
    // So much art waits to be handed to GL before it that the fade ends before its turn.
    const ArtAhead backlog({"BigWinAnim", "ExpandingWild", "ScratchCardBg", "bonusAnim",
                            "doubleOrNothing", "lobby", "loading"});
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"popups"};
    next->content = {"paytable"};
    next->drawn = {"hud"};
    // The stack drops or keeps the screen as it likes; this reference lets the test read its notes
    // at the end.
    const engine::Ref<SpyScreen> spy = next;
    TransitionTo(std::move(next));

    // What one piece of art went through. The progress is remembered from frame to frame, because
    // it has to be known as it was just before the texture appeared.
    struct Seen {
        explicit Seen(std::string art) : name(std::move(art)) {}

        std::string name;
        Progress last = Progress::Unasked;
        std::optional<Progress> whenLoaded;
        bool waitedInTheDark = false;
    };
    std::array seen{Seen("popups"), Seen("paytable"), Seen("hud")};
    game.AfterEachFrame([&] {
        for (Seen& art : seen) {
            // This check comes before last is renewed, so whenLoaded receives the progress seen
            // after the previous frame. Renewed first, it would show the state after the texture
            // had already been taken.
            if (!art.whenLoaded && TVETextureCache::GetTextureWithName(art.name)) {
                art.whenLoaded = art.last;
            }
            art.last = engine::DecodeAhead::ProgressOf(ArtAhead::FileOf(art.name));
            // An empty stack is the dark between the two screens. Art still coming then proves
            // that the transition had something to wait for.
            if (Screens().Screens().empty() && art.last == Progress::Coming) {
                art.waitedInTheDark = true;
            }
        }
    });
    ASSERT_TRUE(game.Until([] { return !desktop::DrivenGame::InTransition(); }));
    game.AfterEachFrame(nullptr);
    for (const Seen& art : seen) {
        EXPECT_TRUE(art.waitedInTheDark) << art.name;
        // An optional without a value differs from Filled, so art that was never loaded fails here
        // too.
        EXPECT_EQ(art.whenLoaded, Progress::Filled) << art.name;
    }
    // Also what the screen takes only as it first draws.
    EXPECT_THAT(spy->filledWhenDrawn, testing::ElementsAre(true));
}

TEST_F(ScreenStack, ArtThatCannotBeDecodedAheadDoesNotHoldTheNextScreenBack) {
    Push("old");
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"noSuchSheet"};
    next->content = {"noSuchPicture"};
    assetsMayBeMissing = true;
    TransitionTo(std::move(next));
    // The fade is over after these 25 frames. Unload, load and first drawing must then all fit
    // into the next three, so the dark does not wait for art that cannot come.
    game.Wait(25);
    calls.Take();
    game.Wait(3);
    EXPECT_THAT(calls.Take(), ElementsAre("old unload", "old gone", "new load", "new draw"));
    EXPECT_TRUE(log.Contains("noSuchSheet was not decoded ahead"));
    EXPECT_TRUE(log.Contains("noSuchPicture was not decoded ahead"));
}

// Freed but kept in GL, it is taken back at once, which is no late art to report.
TEST_F(ScreenStack, ArtKeptSinceItWasLastShownIsTakenBackUnreported) {
    auto old = MakeRef<SpyScreen>("old", calls);
    old->content = {"paytable"};
    PushScreen(old);
    old = nullptr;
    ClearScreens();
    // The rest proves something only if the texture really outlived its screen in the pool.
    ASSERT_TRUE(engine::TexturePool::Holds(ArtAhead::FileOf("paytable")));
    auto next = MakeRef<SpyScreen>("new", calls);
    next->textures = {"paytable"};
    TransitionTo(std::move(next));
    ASSERT_TRUE(game.UntilScreen("SpyScreen"));
    EXPECT_FALSE(log.Contains("paytable was not decoded ahead"));
}

TEST_F(ScreenStack, AFrameTakesWhatTheFrameBeforeAskedToBeDecoded) {
    const ArtAhead art({"popups", "ScratchCardBg"});
    game.Wait();
    // One frame is enough for the workers to have finished what was asked before it. Handing the
    // results to GL may still take further frames.
    EXPECT_FALSE(engine::DecodeAhead::IsBusy());
}

// By the timing of the swap test, 1 falls into the fade of the old picture, 26 and 27 into the
// dark, 29 on the frame that loads the next screen and 40 into its fading in. Each round starts
// with the previous round's newer screen on the stack.
TEST_F(ScreenStack, ATransitionStartedAtAnyMomentOfAnotherEndsOnTheNewerScreen) {
    engine::DecodeAhead::WaitUntilIdle();
    const size_t waiting = engine::DecodeAhead::WaitingBytes();
    const size_t asked = engine::DecodeAhead::AskedCount();
    for (const int frames : {1, 26, 27, 29, 40}) {
        auto older = MakeRef<SpyScreen>("older", calls);
        older->textures = {"popups", "common"};
        older->content = {"splash"};
        TransitionTo(std::move(older));
        game.Wait(frames);

        const auto newer = MakeRef<SpyScreen>("newer", calls);
        TransitionTo(newer);
        Push("late");  // Its wish to be revealed must not call the transition off.
        ASSERT_TRUE(game.UntilScreen("SpyScreen"));
        EXPECT_EQ(Screens().Screens().size(), 1u) << frames;
        // Both screens have the same class, so UntilScreen cannot tell them apart and the pointer
        // has to.
        EXPECT_EQ(Screens().TopScreen(), newer.get()) << frames;
        EXPECT_EQ(TVETextureCache::GetUseCount("popups"), 0) << frames;
        EXPECT_EQ(TVETextureCache::GetUseCount("splash"), 0) << frames;
        // What was decoded for the older screen, also after it was dropped, is freed.
        engine::DecodeAhead::WaitUntilIdle();
        // The counts were taken before the loop, so a picture left over in one round would also
        // show in the following ones.
        EXPECT_EQ(engine::DecodeAhead::WaitingBytes(), waiting) << frames;
        EXPECT_EQ(engine::DecodeAhead::AskedCount(), asked) << frames;
    }
}

// The ratio here is 320 / 640 = 0.5, which leaves 110 pixels on either side of the design area.
// Reading pixels needs the whole picture instead of the default.
class WideWindow : public ScreenStack {
protected:
    WideWindow() : ScreenStack(Picture::Whole, 700, 320) {}
};

TEST_F(WideWindow, BarsCoverWhatLiesBeyondTheArtworkAndTheFadeCoversAll) {
    Push("a")->paintsWindow = true;
    const auto redAt = [&](int x) -> int { return *game.surface().ReadPixels().pixel(x, 100); };
    game.Wait();
    // The artwork reaches beyond the design area: columns 66 to 633 are 568 pixels, or 1136 at
    // ratio 0.5. The bars start right outside them.
    EXPECT_THAT((std::array{redAt(65), redAt(66), redAt(633), redAt(634)}),
                ElementsAre(0, 255, 255, 0));

    TransitionTo(MakeRef<TVEGameScreen>());
    game.Wait(10);
    // After 10 of the 25 fading frames the picture has lost 40 percent of its light: 255 * 0.6 =
    // 153. The tolerance is for rounding.
    EXPECT_NEAR(redAt(350), 153, 1);
}

// The design area is 170.67 pixels high, on a margin of 10.
class TallWindow : public ScreenStack {
protected:
    TallWindow() : ScreenStack(Picture::Whole, 256, 192) {}
};

TEST_F(TallWindow, BarsLeaveNoGapBesideTheDesignArea) {
    Push("a")->paintsWindow = true;
    const auto redAt = [&](int row) -> int { return *game.surface().ReadPixels().pixel(100, row); };
    game.Wait();
    // Rows count from the top. The margin of 10 is the lower one, rows 182 to 191. The area ends
    // 180.67 above the bottom edge, inside row 11, so that row must be painted and the upper bar
    // covers only rows 0 to 10.
    EXPECT_THAT((std::array{redAt(10), redAt(11), redAt(181), redAt(182)}),
                ElementsAre(0, 255, 255, 0));
}

}  // namespace
}  // namespace tolvane
