/*
 * Draws a small four-coloured picture from a sprite sheet and reads the pixels back to check how
 * an object is placed, clipped, tinted, animated, touched and masked. The fixture writes the
 * texture and its sheet to disk, loads both and gives the object a first frame, which the tests
 * then change. Positions are set in points but measured in pixels, two to a point in the 960 x 640
 * window, with y counted from the bottom.
 */
#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MatrixStack.h"
#include "framework/display/GLUtils.h"
#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/EngineUtils.h"
#include "support/GraphicsTest.h"

namespace tolvane {
namespace {

using engine::Rect;
using engine::Graphics::BeginFrame;
using namespace test;

// A picture of 20 x 10 points, red and green above blue and white: once upright, once turned
// clockwise, and its four quarters as an animation.
const std::vector<std::string> kAtlas{"rrgg.br", "bbww.br", ".....wg", ".....wg"};
// Sizes are in pixels. The four art entries become frames 0 to 3 of one animation, whichever slash
// they use, while loose has no folder and stays out of it. A rotated entry gives its size before
// the turn, so 40 x 20 at x 50 covers 20 x 40 pixels of the atlas.
constexpr char kSheet[] = R"({"meta": {"image": "atlas-hd.png"}, "frames": [
  {"filename": "art/plain.png", "frame": {"x": 0, "y": 0, "w": 40, "h": 20}, "rotated": false,
   "sourceSize": {"w": 40, "h": 20}, "spriteSourceSize": {"x": 0, "y": 0}},
  {"filename": "art/turned.png", "frame": {"x": 50, "y": 0, "w": 40, "h": 20}, "rotated": true,
   "sourceSize": {"w": 40, "h": 20}, "spriteSourceSize": {"x": 0, "y": 0}},
  {"filename": "art\\trimmed.png", "frame": {"x": 0, "y": 0, "w": 40, "h": 20}, "rotated": false,
   "sourceSize": {"w": 80, "h": 40}, "spriteSourceSize": {"x": 10, "y": 6}},
  {"filename": "art/last.png", "frame": {"x": 0, "y": 0, "w": 20, "h": 10}, "rotated": false,
   "sourceSize": {"w": 20, "h": 10}, "spriteSourceSize": {"x": 0, "y": 0}},
  {"filename": "loose.png", "frame": {"x": 0, "y": 0, "w": 20, "h": 10}, "rotated": false,
   "sourceSize": {"w": 20, "h": 10}, "spriteSourceSize": {"x": 0, "y": 0}}]})";

class DisplayObject : public GraphicsTest {
protected:
    DisplayObject() : GraphicsTest(1280, 768), name(WriteImage("atlas", kAtlas, 10)) {
        UseWindow(960, 640);
        WriteFile(name + "-hd.json", kSheet);
        atlas = TextureUse::WithSheet(name);
        object.LoadFrameWithName("art/plain");
    }

    Rect Redraw() {
        BeginFrame();
        object.Draw();
        return DrawnBounds();
    }
    // Of a picture at the origin, in reading order.
    std::vector<Rgb> Quarters() const {
        return {PixelAt(10, 15), PixelAt(30, 15), PixelAt(10, 5), PixelAt(30, 5)};
    }
    // Notes the frame before each draw, because drawing is what moves the animation on.
    std::vector<int> FramesOfDraws(int draws) {
        std::vector<int> frames;
        for (int draw = 0; draw < draws; ++draw) {
            frames.push_back(object.GetFrame());
            object.Draw();
        }
        return frames;
    }

    std::string name;
    TextureUse atlas;
    TVEBasicObject object;
};

TEST_F(DisplayObject, IsPlacedInTheLetterboxedDesignArea) {
    struct Case {
        int width, height;
        Rect pixels;
    };
    object.SetPosition(100, 40);
    // The area of 480 x 320 points is scaled to fit and centred. At 800 x 480 the scale is 1.5,
    // which leaves 40 pixels on either side, so x is 100 * 1.5 + 40 = 190.
    for (const Case each : {Case{960, 640, {200, 80, 40, 20}}, Case{1136, 640, {288, 80, 40, 20}},
                            Case{800, 480, {190, 60, 30, 15}}, Case{480, 400, {100, 80, 20, 10}}}) {
        UseWindow(each.width, each.height);
        EXPECT_EQ(Redraw(), each.pixels);
    }
}

TEST_F(DisplayObject, IsPlacedByItsTrimScaleRotationAndLayer) {
    object.LoadFrameWithName("art/trimmed");
    object.SetPosition(100, 50);
    object.SetScalingFactor(2);
    // The trim is scaled with the picture: x is (100 + 5 * 2) * 2 = 220. Counted from the bottom
    // it is (40 - 20 - 6) / 2 = 7 points, so y is (50 + 7 * 2) * 2 = 128.
    EXPECT_EQ(Redraw(), (Rect{220, 128, 80, 40}));

    object.LoadFrameWithName("art/plain");
    // Shrinking from the centre keeps that at pixel (240, 120). The picture then turns
    // counterclockwise about it, which takes red from the upper left to the lower left.
    object.SetScaleFromCenter(1);
    object.SetRotation(90);
    EXPECT_EQ(Redraw(), (Rect{230, 100, 20, 40}));
    EXPECT_EQ(PixelAt(235, 110), kRed);

    object.SetRotation(0);
    object.SetObjectLayer(2);
    EngineUtils::GetInstance()->setScreenZoomFactor(2);
    EngineUtils::GetInstance()->setCameraX(40);
    // The object now stands at (110, 55). The zoom doubles its place and size, and the camera
    // moves it 40 pixels left of x 440.
    EXPECT_EQ(Redraw(), (Rect{400, 220, 80, 40}));
}

TEST_F(DisplayObject, FlipsAndClipsUprightAndTurnedFramesAlike) {
    for (const char* frame : {"art/plain", "art/turned"}) {
        SCOPED_TRACE(frame);
        const auto quarters = [&](bool horizontal, bool vertical) {
            object.SetFlipHorizontal(horizontal);
            object.SetFlipVertical(vertical);
            object.LoadFrameWithName(frame);
            object.Draw();
            return Quarters();
        };
        EXPECT_EQ(quarters(true, false), (std::vector{kGreen, kRed, kWhite, kBlue}));
        EXPECT_EQ(quarters(false, true), (std::vector{kBlue, kWhite, kRed, kGreen}));
        EXPECT_EQ(quarters(false, false), (std::vector{kRed, kGreen, kBlue, kWhite}));

        // The mask starts in the middle and reaches past the picture, which leaves the upper right
        // quarter. Loading the next frame has to undo it, or the second round would miss the other
        // three.
        object.SetMaskRect(10, 5, 100, 100);
        object.Clip();
        EXPECT_EQ(Redraw(), (Rect{20, 10, 20, 10}));
        EXPECT_EQ(PixelAt(30, 15), kGreen);
    }
}

TEST_F(DisplayObject, IsTintedBlendedAndScissored) {
    GLUtils::DrawPoint(30, 5, 4, {0, 0, 1});
    object.SetColor(1, 0, 0, 0.6f);
    object.Draw();
    // White tinted red at 0.6 over blue gives 0.6 * 255 = 153 = 0x99 of red and 0.4 * 255 = 102 =
    // 0x66 of blue.
    EXPECT_EQ(PixelAt(30, 5), 0x990066u);

    BeginFrame();
    GLUtils::EnableClippingInRect(2, 1, 5, 3);
    object.SetColor(engine::kWhite);
    object.Draw();
    EXPECT_EQ(DrawnBounds(), (Rect{4, 2, 10, 6}));
    EXPECT_EQ(Redraw(), (Rect{0, 0, 40, 20})) << "a new frame is not clipped";
}

TEST_F(DisplayObject, AnimatesOnlyWhileDrawnAndStopsAtItsLoopLimit) {
    object.PlayAnimationWithName("art", 0.5f, 0);
    object.SetAlpha(0);
    EXPECT_EQ(FramesOfDraws(3), (std::vector{0, 0, 0}));
    object.SetAlpha(1);
    // Half a frame per draw shows each frame twice. With a loop limit of 0 the animation runs once
    // and rests on its last frame.
    EXPECT_EQ(FramesOfDraws(10), (std::vector{0, 0, 1, 1, 2, 2, 3, 3, 3, 3}));
    EXPECT_FALSE(object.IsAnimated());

    // The frames run from 1 up to but not including 4, and with -1 they go round again.
    object.PlayAnimationWithName("art", 1, 1, 4, -1);
    EXPECT_EQ(FramesOfDraws(5), (std::vector{1, 2, 3, 1, 2}));
    object.PlayAnimationWithName("art", 1);
    object.SetAnimReverse(true);
    EXPECT_EQ(FramesOfDraws(3), (std::vector{0, 3, 2}));
}

TEST_F(DisplayObject, StepsThroughAGrid) {
    object.InitializeAnimationWithbaseX(0, 100, 40, 30, 0, 6, 1, 3, atlas.get());
    object.SetFrame(4);
    // In rows of three, frame 4 is in column 1 of row 1: x is 0 + 40 and y is 100 + 30.
    EXPECT_EQ(object.GetRect(), (Rect{40, 130, 40, 30}));
}

TEST_F(DisplayObject, IsTouchedOnItsTrimmedPicture) {
    object.LoadFrameWithName("art/trimmed");
    object.SetTouchExtraOffsetX(2);
    // The picture covers x 5 to 25 and y 7 to 17. The extra 2 widens x to 3 to 27, edges included.
    EXPECT_TRUE(object.ContainsPoint(3, 7));
    EXPECT_TRUE(object.ContainsPoint(27, 17));
    EXPECT_FALSE(object.ContainsPoint(2, 7));
    EXPECT_FALSE(object.ContainsPoint(27, 18));
    object.SetRotation(90);
    EXPECT_TRUE(object.ContainsPoint(15, -5));
    EXPECT_FALSE(object.ContainsPoint(5, 10));
}

TEST_F(DisplayObject, KeepsItsFrameWhenAnotherIsMissing) {
    object.LoadFrameWithName("loose");
    object.LoadFrameWithName("art/absent");
    object.LoadFrameWithName("absent/plain");
    EXPECT_EQ(Redraw(), (Rect{0, 0, 20, 10}));
    EXPECT_TRUE(log.Contains("\nframe not found art/absent"));
    EXPECT_EQ(log.Lines(engine::LogLevel::MissingAsset).size(), 2u);
}

TEST_F(DisplayObject, DrawsNothingWithoutItsFrameSheetOrTexture) {
    object.SetFrame(9);
    EXPECT_EQ(Redraw(), Rect{});
    object.SetFrame(0);
    atlas.Release();
    TVETextureCache::CleanUpTextures();
    EXPECT_EQ(Redraw(), Rect{});
    // The object finds the texture again by itself, without its frame being loaded anew.
    atlas = TextureUse(name);
    EXPECT_NE(Redraw(), Rect{});
    TVESpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(name);
    EXPECT_EQ(Redraw(), Rect{});
    {
        TVETexture2D own;
        own.LoadTexture(name);
        object.InitializeSimple(0, 0, 20, 10, &own);
        EXPECT_NE(Redraw(), Rect{});
    }
    // The texture died with the block, so the object must not draw through the pointer it was
    // given.
    EXPECT_EQ(Redraw(), Rect{});
}

TEST_F(DisplayObject, ShowsOnlyItsFrontWhileItTurnsAsACard) {
    struct Card : TVEBasicObject {
        void PreDraw() override { engine::MatrixStack::Rotate(degrees, 0, 1, 0); }
        float degrees = 60;
    } card;
    card.LoadFrameWithName("art/plain");
    card.SetScalingFactor(20);
    engine::GlState::SetBackFaceCulling(true);
    card.Draw();
    // At scale 20 the picture is 800 x 400 pixels. Turned by 60 degrees, its width shrinks by cos
    // 60 to 400, about the centre at x 400.
    EXPECT_EQ(DrawnBounds(), (Rect{200, 0, 400, 400}));
    BeginFrame();
    card.degrees = 120;
    card.Draw();
    EXPECT_EQ(DrawnBounds(), Rect{});
}

TEST_F(DisplayObject, IsScratchedThroughAMaskAlsoAfterResetsAndALostContext) {
    struct Layer : TVEBasicObject {
        void DrawRegion(TVECCTexture2D texture, const StretchedRegion& region) override {
            texture.drawScratchStretchedTextureAtPosition(region, mask);
        }
        engine::Texture2D mask{engine::Image()};
    } layer;
    engine::Image mask(70, 40, engine::Image::Format::Alpha, 255);
    // The mask is as large as the whole atlas, 7 x 4 cells of 10 pixels, and its hole covers the
    // red quarter of art/plain.
    for (int row = 0; row < 10; ++row) std::fill_n(mask.pixel(0, row), 20, 0);
    layer.mask.Replace(mask);
    layer.LoadFrameWithName("art/plain");
    object.SetPosition(100, 0);

    const auto expectScratched = [&] {
        BeginFrame();
        layer.Draw();
        // The point and the unmasked object come after the layer to show that its shader and mask
        // do not carry over to them.
        GLUtils::DrawPoint(100, 100, 4, {0, 1, 0});
        object.Draw();
        EXPECT_EQ(Quarters(), (std::vector{kBlack, kGreen, kBlue, kWhite}));
        EXPECT_EQ(PixelAt(100, 100), kGreen);
        EXPECT_EQ(PixelAt(210, 15), kRed);
    };
    expectScratched();
    TVETextureCache::ResetShader();
    expectScratched();
    LoseContext();
    expectScratched();
    LoseContext();
    TVETextureCache::ResetShader();
    expectScratched();
}

}  // namespace
}  // namespace tolvane
