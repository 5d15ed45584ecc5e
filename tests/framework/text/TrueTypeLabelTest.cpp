/*
 * Renders labels with a real font and compares the bounds of the ink, since exact pixels would
 * depend on the glyph shapes. Each check places or changes a label, redraws it in a fresh frame
 * and looks at the rectangle that was drawn. An empty rectangle means that nothing was drawn.
 */
#include "engine/graphics/Graphics.h"
#include "framework/display/TVETextureCache.h"
#include "framework/text/TVETTFLabel.h"
#include "support/GraphicsTest.h"

namespace tolvane {
namespace {

using engine::HorizontalAlignment;
using engine::Rect;

class TrueTypeLabel : public test::GraphicsTest {
protected:
    // The box covers the window pixels from (200, 200) to (400, 400).
    static void Place(TVETTFLabel& label, const std::string& text) {
        label.SetDimensions({100, 100});
        label.SetCenter(150, 150);
        label.setText(text);
    }
    Rect Redraw(TVETTFLabel& label) {
        // A new frame discards earlier drawing, so the bounds belong to this label alone.
        engine::Graphics::BeginFrame();
        label.Draw();
        return DrawnBounds();
    }
};

TEST_F(TrueTypeLabel, AlignsItsTextInItsBox) {
    // Glyphs keep a little space around their ink, so it may miss the edge of the box by a few
    // pixels.
    constexpr float kBearing = 6;
    using enum HorizontalAlignment;
    for (const auto& [alignment, share] : {std::pair{Left, 0.0f}, {Centre, 0.5f}, {Right, 1.0f}}) {
        TVETTFLabel label("ImpressBT", 12, alignment);
        Place(label, "HOH");
        const Rect ink = Redraw(label);
        // Compares the same share of ink and box: the left edges at 200, the middles at 300 or the
        // right edges at 400.
        EXPECT_NEAR(ink.x + share * ink.width, 200 + share * 200, kBearing);
        EXPECT_NEAR(ink.Centre().y, 300, kBearing);
        label.SetVerticalAlignment(engine::VerticalAlignment::Top);
        // The top of the box is at 400, as y grows upward.
        EXPECT_GT(Redraw(label).y, 360);
    }
}

TEST_F(TrueTypeLabel, WrapsAtSpacesLineFeedsAndWithinLongWords) {
    TVETTFLabel label("ImpressBT", 12);
    Place(label, "HHHHHHHH\nHHHHHHHH");
    const Rect twoLines = Redraw(label);
    // The text is 24 pixels in size, so ink taller than 36 needs a second line.
    EXPECT_GT(twoLines.height, 36);
    label.setText("HHHHHHHH   HHHHHHHH");
    // The three spaces vanish at the break; otherwise they would shift or widen the second line.
    EXPECT_EQ(Redraw(label), twoLines);
    label.setText("HHHHHHHHHHHHHHHH");
    // A word without spaces is cut where the box is full, which need not be its middle, so just
    // the height is compared.
    EXPECT_EQ(Redraw(label).height, twoLines.height);
}

TEST_F(TrueTypeLabel, GrowsWithTheWindow) {
    UseWindow(720, 480);
    TVETTFLabel label("ImpressBT", 12);
    label.SetDimensions({200, 40});
    // This window enlarges everything by 1.5: 12 becomes 18, and 200 by 40 becomes 300 by 60.
    EXPECT_EQ(label.getTVECCLabelTTF()->style().fontSize, 18);
    EXPECT_EQ(label.GetTextureSize(), (engine::Size{300, 60}));
}

TEST_F(TrueTypeLabel, ComesBackAfterBeingEmptiedHiddenOrLost) {
    TVETTFLabel label("ImpressBT", 12);
    // After a valid two-byte letter come a byte that UTF-8 never uses and a sequence cut off after
    // its first byte. Neither may stop the rest from being drawn.
    Place(label, "Caf\xC3\xA9 \xFF\xC3");
    const Rect ink = Redraw(label);
    // Without ink here, the later comparisons would hold between empty rectangles.
    ASSERT_NE(ink, Rect{});

    label.setText("");
    EXPECT_EQ(Redraw(label), Rect{});
    label.setText("Caf\xC3\xA9 \xFF\xC3");
    EXPECT_EQ(Redraw(label), ink);

    label.SetVisible(false);
    EXPECT_EQ(Redraw(label), Rect{});
    // Setting a colour also shows the hidden label again; no SetVisible(true) follows before the
    // last redraw.
    label.SetColorWith(1, 0, 0);
    LoseContext();
    TVETextureCache::ResetShader();
    // The same ink after the loss means that the label's texture was made anew.
    EXPECT_EQ(Redraw(label), ink);
}

TEST_F(TrueTypeLabel, WithAMissingOrDamagedFontIsLoggedAndDrawsNothing) {
    test::WriteFile(folder / "damaged.ttf", "not a font");
    for (const std::string name : {"missing", "damaged"}) {
        TVETTFLabel label(folder / name, 12);
        EXPECT_EQ(Redraw(label), Rect{});
        EXPECT_TRUE(log.Contains(name + ".ttf"));
    }
}

}  // namespace
}  // namespace tolvane
