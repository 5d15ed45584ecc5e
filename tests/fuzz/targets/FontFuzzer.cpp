// A bitmap font: every byte can be measured and drawn with it, and a text is as wide as its glyphs.

#include <GLES2/gl2.h>

#include <numeric>

#include "framework/display/TextureUse.h"
#include "framework/text/TVEFontManager.h"
#include "fuzz/harness/Canvas.h"

using namespace tolvane;

std::vector<std::string> fuzz::Seeds() {
    return {
        Packaged("impressBT_80-hd.fnt"),
        R"(<font><common lineHeight="9"/><kerning first="65" second="86" amount="-1"/><char )"
        R"(id="65" x="0" y="0" width="4" height="8" xoffset="0" yoffset="1" xadvance="5"/></font>)"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Canvas& canvas = fuzz::Canvas::Shared();
    static const TextureUse texture("impressBT_80_0");
    canvas.Write("font-hd.fnt", fuzz::Text(data, size));

    TVEFontManager font;
    font.InitializeWithFontTexture(
        texture.get(), 0, 0, canvas.PathOf("font"), /*letterSpacing=*/0,
        size % 2 ? TVEFontDirection::Vertical : TVEFontDirection::Horizontal);
    font.DrawMultipleLineString(/*wrap=*/3, 240, 160, "A 1,0 \xff", TVETextAlignment::Centre);

    std::string everyByte(256, '\0');
    std::iota(everyByte.begin(), everyByte.end(), 0);
    double advances = 0;
    for (const char code : everyByte) {
        if (const TVEFontLetter* letter = font.GetLetterForIndex(code))
            advances += letter->xadvance;
    }
    // The cursor drops a fraction at each glyph.
    EXPECT_NEAR(font.getWidthOfString(everyByte), advances, everyByte.size());
    EXPECT_TRUE(std::isfinite(font.getHeightOfString()));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return 0;
}
