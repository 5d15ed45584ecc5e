/*
 * Raises the notices one at a time, taps or slides over them and compares the number each gesture
 * reports, with -1 for no button. Most go through the pop-up queue, where a notice stays until the
 * test removes it; the purchase notice is a screen of its own.
 */
#include "engine/graphics/Graphics.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/TVEScreenManager.h"
#include "popups/notices/ForceUpdatePopUp.h"
#include "popups/notices/MaintenanceModePopUp.h"
#include "popups/notices/PurchaseDisabledPopUp.h"
#include "popups/notices/QuitPopUp.h"
#include "popups/notices/SunsetPopUp.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using Notices = test::PopUpTest;

TEST_F(Notices, ReportTheirButtonsAndWaitToBeRemoved) {
    Raise<QuitPopUp>();
    Shot("quit");
    EXPECT_EQ(TapAt({188, 143}), 0);
    EXPECT_EQ(TapAt({292, 143}), 1);
    EXPECT_EQ(TapAt({365, 230}), 2);
    // A press that begins on one button and ends on another counts for neither.
    EXPECT_EQ(Slide({188, 143}, {292, 143}), -1);
    // True means that the notice was still in the queue after all its answers.
    EXPECT_TRUE(queue.removePopUp());

    Raise<SunsetPopUp>();
    Shot("sunset");
    EXPECT_EQ(TapAt({150, 90}), 1);
    EXPECT_EQ(TapAt({445 - 32, 285}), 3);  // Beside the close button's picture.
    EXPECT_EQ(TapAt(kCorner), -1);
    EXPECT_TRUE(queue.removePopUp());

    Raise<ForceUpdatePopUp>();
    Shot("forceUpdate");
    EXPECT_EQ(TapButton(ForceUpdatePopUp::kUpdate), 1);
    EXPECT_TRUE(queue.removePopUp());
}

TEST_F(Notices, TheUpdatePromptWritesAllInTheButtonsLettering) {
    using tolvane::TVETextureCache;
    Raise<ForceUpdatePopUp>();
    // No use of the second lettering shows that not even one line of the prompt asked for it.
    EXPECT_EQ(TVETextureCache::GetUseCount("impressBT_40_normal_0"), 0);
    EXPECT_GT(TVETextureCache::GetUseCount("impressBT_40_0"), 0);
}

// A glyph is at least a point wide, so a line across the screen has fewer than this.
constexpr int kGlyphsInALine = 480;

TEST_F(Notices, TheOperatorsTextsOfAnyLengthAreCutToALine) {
    // Puts the same text in all three places of the notice and returns the draw calls of a frame.
    // The count is read before the shot and the tap, so that they cannot alter it.
    const auto drawCallsWith = [&](const std::string& text) {
        Raise<MaintenanceModePopUp>(text, text, text);
        game.Wait();
        const int drawCalls = engine::Graphics::DrawCalls();
        Shot("maintenance");
        EXPECT_EQ(TapButton(RetryNotice::kRetry), RetryNotice::kRetry);
        return drawCalls;
    };
    const int usual = drawCallsWith("Back soon");
    const int vast = drawCallsWith(std::string(100'000, 'x'));
    // Three lines of fewer than 480 glyphs allow at most 1440 extra draw calls, very few beside
    // the 300,000 letters handed in.
    EXPECT_LT(vast - usual, 3 * kGlyphsInALine);
}

TEST_F(Notices, ThePurchaseNoticeLeavesOnEitherButton) {
    for (const Point button : {Point{445, 285}, {240, 80}}) {
        tolvane::PushScreen(engine::MakeRef<PurchaseDisabledPopUp>());
        // A tap beside the buttons must leave the notice where it is.
        game.Tap(kCorner);
        Shot("purchaseDisabled");
        EXPECT_EQ(game.ScreenName(), "PurchaseDisabledPopUp");
        game.Tap(button);
        EXPECT_EQ(game.ScreenName(), "");
    }
}

}  // namespace
}  // namespace slots
