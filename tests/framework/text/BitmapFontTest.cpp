/*
 * Draws text from a tiny two-colour glyph sheet and checks pen positions, pixel bounds and single
 * pixels. The font file is in pixels and two of them make a point, so a result in points is half
 * its distance on screen. Vertical pixel positions grow upward.
 */
#include "engine/graphics/Graphics.h"
#include "framework/display/TextureUse.h"
#include "framework/text/TVEFontManager.h"
#include "support/GraphicsTest.h"

namespace tolvane {
namespace {

using engine::Rect;
using enum TVETextAlignment;

// "A" is a red square of 8 points and "?" a green one; every glyph advances by 10.
constexpr char kFont[] = R"(<font><common lineHeight="24"/><chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="20"/>
    <char id="65" x="0" y="0" width="16" height="16" xoffset="2" yoffset="4" xadvance="20"/>
    <char id="63" x="16" y="0" width="16" height="16" xoffset="2" yoffset="4" xadvance="20"/>
    </chars></font>)";

class BitmapText : public test::GraphicsTest {
protected:
    void Load(const std::string& file, TVEFontDirection direction = TVEFontDirection::Horizontal) {
        // The file ends in "-hd.fnt" but is handed over as "font", as the font manager completes
        // the name itself.
        test::WriteFile(folder / "font-hd.fnt", file);
        font.InitializeWithFontTexture(glyphs.get(), 0, 0, folder / "font", 2, direction);
    }

    // A red and a green cell of 16 pixels, matching the x positions 0 and 16 in the font file.
    TextureUse glyphs{WriteImage("font_0", {"rg"}, 16)};
    TVEFontManager font;
};

TEST_F(BitmapText, IsAlignedOnItsPoint) {
    Load(kFont);
    // Each glyph moves the pen by 12 points, so "AAA" takes 36. Centred on 100 it starts at 100 -
    // 18 = 82, and aligned right at 100 - 36 = 64.
    for (const auto& [alignment, start] : {std::pair{Left, 100}, {Centre, 82}, {Right, 64}}) {
        engine::Graphics::BeginFrame();
        EXPECT_EQ(font.DrawString(100, 50, "AAA", alignment), start + 36);
        // The third glyph starts 48 pixels after the first and is 16 wide, hence 64.
        EXPECT_EQ(DrawnBounds(), (Rect{2.0f * start + 2, 104, 64, 16}));
    }
    EXPECT_EQ(font.getWidthOfString("A A"), 36);
}

TEST_F(BitmapText, ShowsTheLastGlyphForOneItLacks) {
    Load(kFont);
    // The font has no glyph for this byte, so "?", the last one in the file, takes its place 24
    // pixels further on.
    font.DrawString(0, 0, "A\xE9", Left);
    EXPECT_EQ(PixelAt(10, 10), test::kRed);
    EXPECT_EQ(PixelAt(34, 10), test::kGreen);
}

TEST_F(BitmapText, BreaksAfterTheFirstSpacePastTheLimit) {
    Load(kFont);
    // The space at index 1 is within the limit of 2, so the line runs on to the one at index 4 and
    // "?" starts the next line, 24 pixels lower.
    font.DrawMultipleLineString(2, 0, 50, "A AA ?", Left);
    EXPECT_EQ(DrawnBounds(), (Rect{2, 80, 88, 40}));
    EXPECT_EQ(PixelAt(10, 88), test::kGreen);
}

TEST_F(BitmapText, RunsDownwardWhenVertical) {
    Load(kFont, TVEFontDirection::Vertical);
    EXPECT_EQ(font.DrawString(50, 100, "A?", Left), 76);
    // The pen goes down by 24 points for two glyphs. The offsets swap their roles: 4 pixels across
    // and 2 along the line.
    EXPECT_EQ(DrawnBounds(), (Rect{104, 158, 16, 40}));
}

TEST_F(BitmapText, FromADamagedFileDrawsNothingAndIsNotInitializedTwice) {
    Load("<font><common");
    // The first attempt counts even though it failed, so this intact file is refused too.
    Load(kFont);
    font.DrawMultipleLineString(1, 0, 50, "A A", Centre);
    EXPECT_EQ(engine::Graphics::DrawCalls(), 0);
    EXPECT_TRUE(log.Contains("Parsing failed in FontManager!"));
    EXPECT_TRUE(log.Contains("Trying to re-initialize the font system"));
}

}  // namespace
}  // namespace tolvane
