/*
 * Checks the scratch layer at two levels: as foil on the screen and as a mask in memory. The foil
 * tests take a picture of the window before and after a short stroke and measure the box of
 * changed pixels, at three window sizes. They also drop the graphics context and expect the same
 * picture back. The mask test uses the layer without a screen and watches the share of worn
 * pixels.
 */
#include <algorithm>

#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "support/GameTest.h"
#include "support/ScratchCardPlayer.h"

namespace {

using engine::Image;
using engine::Offset;
using engine::Point;
using tolvane::TVEScratchObject;

// The box around the pixels in which two pictures of the window differ, up to `rightEdge`. Both are
// in design points.
engine::Rect Difference(const Image& before, const Image& after, float rightEdge) {
    // Rows count from the top of the picture and design points from the bottom, so the lowest
    // changed row gives the box's lower edge. Only the first three bytes of a pixel are compared.
    // If nothing differs, left stays at the full width and right at 0, and the negative width
    // makes the caller's check fail.
    const tolvane::EngineUtils& screen = *tolvane::EngineUtils::GetInstance();
    const int columns = screen.DesignToWindow({rightEdge, 0}).x;
    int left = before.width(), right = 0, top = before.height(), bottom = 0;
    for (int row = 0; row < before.height(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint8_t* pixel = before.pixel(column, row);
            if (std::equal(pixel, pixel + 3, after.pixel(column, row))) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    const auto low = screen.WindowToDesign(left, before.height() - bottom);
    const auto high = screen.WindowToDesign(right, before.height() - top);
    return {float(low.x), float(low.y), float(high.x - low.x), float(high.y - low.y)};
}

// The parameter is the window's width and height in pixels, while the tests give their places in
// design points.
class ScratchFoil : public test::GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScratchFoil()
        : GameTest(desktop::DrivenGame::Picture::Whole, GetParam().first, GetParam().second) {}

    // Moves one point to the left within one frame, since the foil wears under a moving finger and
    // not under a mere tap.
    void Dab(Point finger) { game.Drag(finger + Offset{1, 0}, finger, 1); }

    // Expects a worn spot about 36 points wide, centred within 3 points of the finger. Lower
    // rightEdge when something to the right of the spot may change by itself, because any changed
    // pixel widens the box.
    void ExpectWearUnder(Point finger, float rightEdge = 480) {
        const Image before = game.surface().ReadPixels();
        Dab(finger);
        const engine::Rect worn = Difference(before, game.surface().ReadPixels(), rightEdge);
        EXPECT_NEAR(worn.Centre().x, finger.x, 3);
        EXPECT_NEAR(worn.Centre().y, finger.y, 3);
        EXPECT_NEAR(worn.width, 36, 5);
    }

    test::ScratchCardPlayer player{game};
};

TEST_P(ScratchFoil, WearsAwayUnderTheFingerAndStaysSoAfterALostContext) {
    LogIn();
    tolvane::PushScreen(engine::MakeRef<slots::MiniGame_ScratchGame>(true));
    player.DismissIntro();
    // Where four tiles meet none is picked, so the counter stays as it is.
    ExpectWearUnder({285, 158});

    const Image scratched = game.surface().ReadPixels();
    game.LoseContext();
    game.Wait();
    // The whole picture must match byte for byte, so the wear is restored exactly. The next stroke
    // shows that the restored foil can still be scratched.
    EXPECT_TRUE(std::ranges::equal(game.surface().ReadPixels().bytes(), scratched.bytes()));
    ExpectWearUnder({345, 92});

    // Six tiles use up the picks, which brings the card to its result and the prize foil into
    // play.
    for (const int tile : {0, 1, 3, 4, 6, 9}) Dab(player.TileCentre(tile));
    player.DismissCardResult();
    // The tiles may be glowing.
    ExpectWearUnder(player.kPrizeCentre + Offset{-30, 20}, /*rightEdge=*/210);
}

// The shapes are 3:2, a wider one and 4:3, so that a wrong step between window and design points
// shows as a shifted or stretched spot.
INSTANTIATE_TEST_SUITE_P(Windows, ScratchFoil,
                         testing::Values(std::pair{960, 640}, std::pair{1136, 640},
                                         std::pair{1024, 768}));

class ScratchMask : public test::GameTest {};

TEST_F(ScratchMask, CountsWhatIsWornAndWritesNothingOutsideItself) {
    // Declared before the layer and therefore destroyed after it, as the layer is handed only the
    // plain pointer.
    const auto page = tolvane::TextureUse::WithSheet("JackPotMask");  // 160 x 114 points.
    TVEScratchObject layer;
    layer.LoadFrameWithName("JackPotMask/GrandPrizeMask");
    layer.CreateScratchBitMapWithTexture(page.get(), "AlphaInverted", 255);
    // Worn pixels have the value 0 and untouched ones 255, so this is the worn share in percent.
    const auto worn = [&] { return layer.GetModifiedPixelPercentage(0); };

    // Beside the mask, and so near its top that the brush begins outside it.
    for (const auto& [x, y] : {std::pair{-1, 50}, {161, 50}, {80, -1}, {80, 115}, {80, 110}}) {
        layer.Scratch(x, y);
    }
    EXPECT_EQ(worn(), 0);

    layer.Scratch(80, 50);
    const float oneStamp = worn();
    EXPECT_GT(oneStamp, 0);
    layer.Scratch(80, 50);
    // A second stamp on the same place finds nothing left to wear.
    EXPECT_EQ(worn(), oneStamp);
    layer.Scratch(160, 0);
    // At this corner part of the brush falls outside the mask and only about half a stamp counts.
    // Together with the full one that makes 1.5, give or take a tenth.
    EXPECT_NEAR(worn(), 1.5f * oneStamp, 0.1f * oneStamp);
    // There are no values between worn and untouched, so the two shares make up the whole.
    EXPECT_FLOAT_EQ(worn() + layer.GetModifiedPixelPercentage(255), 100);
}

}  // namespace
