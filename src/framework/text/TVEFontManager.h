#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/display/TVEBasicObject.h"
#include "framework/text/BitmapFont.h"

namespace tolvane {

// Which part of a text lies on the point it is drawn at.
enum class TVETextAlignment { Left = -1, Centre = 0, Right = 1 };
// Vertical text is turned by -90° and runs downward.
enum class TVEFontDirection { Horizontal = 251, Vertical = 252 };

// Draws texts in a bitmap font, one glyph for each byte, from a texture that its owner keeps
// loaded. Until it is initialized it draws nothing.
class TVEFontManager : public engine::Object {
public:
    // The origin is where the font's glyphs begin in the texture. Only the first call counts.
    void InitializeWithFontTexture(const TVETexture2D* texture, float originX, float originY,
                                   const std::string& fontName, float letterSpacing,
                                   TVEFontDirection direction = TVEFontDirection::Horizontal,
                                   bool skipHalfSize = false);

    // (x, y) is on the bottom of the line, in design points. Returns where the text ends.
    int DrawString(float x, float y, std::string_view text, TVETextAlignment alignment);
    int DrawString(engine::Point at, std::string_view text, TVETextAlignment alignment) {
        return DrawString(at.x, at.y, text, alignment);
    }
    // Breaks the text after the first space at or past each multiple of `wrap` characters.
    void DrawMultipleLineString(int wrap, float x, float y, std::string_view text,
                                TVETextAlignment alignment);

    int getWidthOfString(std::string_view text) const;
    float getHeightOfString() const;

    // Every glyph is drawn with this object, and so in its colour and scale. The scale changes
    // the glyphs but not their advances.
    TVEBasicObject& GetGlyphSprite() { return sprite_; }
    void SetColor(engine::Color color) { sprite_.SetColor(color); }
    void setAlpha(float alpha) { sprite_.SetAlpha(alpha); }
    float getAlpha() const { return sprite_.GetAlpha(); }
    void SetLetterSpacing(float spacing) { letterSpacing_ = spacing; }

    // Null when the font has no glyphs.
    const TVEFontLetter* GetLetterForIndex(int code) const;
    // The file's kerning pairs are not applied.
    float GetKerningForIndex(int /*code*/) const { return 0; }

private:
    bool HasGlyphs() const { return GetLetterForIndex(0) != nullptr; }
    bool IsVertical() const { return direction_ == TVEFontDirection::Vertical; }
    // The sum is cut to a whole number after each glyph, as the cursor is.
    int SumOfAdvances(std::string_view text, float spacing) const;
    // How far before its point a text begins.
    float LeadOf(std::string_view text, TVETextAlignment alignment) const;
    void DrawLetter(const TVEFontLetter& letter, int cursor, float line);

    std::shared_ptr<const BitmapFont> font_;
    TVEBasicObject sprite_;
    engine::Point origin_;
    float letterSpacing_ = 0;
    TVEFontDirection direction_ = TVEFontDirection::Horizontal;
};

}  // namespace tolvane
