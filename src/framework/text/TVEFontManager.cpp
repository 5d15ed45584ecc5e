/*
 * Lays out bitmap-font text by moving a whole-number cursor from glyph to glyph and pointing one
 * reused sprite at each glyph's part of the texture. Multi-line text is cut into pieces that go
 * through the single-line path, which first steps back from the anchor for centred or
 * right-aligned text. Until a font with glyphs is loaded, drawing does nothing and measured widths
 * are 0.
 */
#include "framework/text/TVEFontManager.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Log.h"

namespace tolvane {

void TVEFontManager::InitializeWithFontTexture(const TVETexture2D* texture, float originX,
                                               float originY, const std::string& fontName,
                                               float letterSpacing, TVEFontDirection direction,
                                               bool skipHalfSize) {
    if (font_) return engine::Log("ERROR: Trying to re-initialize the font system!!!");
    origin_ = {originX, originY};
    letterSpacing_ = letterSpacing;
    direction_ = direction;
    // The 10 by 10 size is only a start: `DrawLetter` sets the rectangle before each draw.
    sprite_.InitializeSimple(0, 0, 10, 10, texture);
    if (IsVertical()) {
        sprite_.SetRotationCenter(0, 0);
        sprite_.SetRotation(-90);
    }
    // A non-null `font_` is what the check at the top takes as the sign of an earlier
    // initialization.
    font_ = BitmapFont::Load(fontName, skipHalfSize);
}

int TVEFontManager::DrawString(float x, float y, std::string_view text,
                               TVETextAlignment alignment) {
    const int forward = IsVertical() ? -1 : 1;
    const float anchor = std::trunc(IsVertical() ? y : x);
    if (!HasGlyphs()) return static_cast<int>(anchor);

    // Three glyphs of advance 10 with spacing 2, right-aligned at x = 100, have a lead of 36: the
    // cursor starts at 64 and ends at 100.
    int cursor = static_cast<int>(anchor - forward * LeadOf(text, alignment));
    for (const char code : text) {
        // `LetterFor` takes a `uint8_t`, so a byte that is negative as a `char` becomes 128 to 255
        // and still falls within the 256 indices.
        const TVEFontLetter& letter = *font_->LetterFor(code);
        DrawLetter(letter, cursor, IsVertical() ? x : y);
        // The fraction is lost at every step: from 0, advances of 7.6 without spacing give 7, 14,
        // 21.
        cursor = static_cast<int>(cursor + forward * (letter.xadvance + letterSpacing_));
    }
    return cursor;
}

void TVEFontManager::DrawMultipleLineString(int wrap, float x, float y, std::string_view text,
                                            TVETextAlignment alignment) {
    size_t begin = 0;
    for (size_t limit = wrap; wrap > 0; limit += wrap) {
        // With `wrap` 5, "aaa bbb ccc ddd" is drawn as "aaa bbb ", "ccc " and "ddd". Starting no
        // earlier than `begin` matters when a long word has run past several multiples. A `wrap`
        // of 0 or less gives a single line.
        const size_t space = text.find(' ', std::max(limit, begin));
        if (space == std::string_view::npos) break;
        DrawString(x, y, text.substr(begin, space + 1 - begin), alignment);
        y -= std::trunc(getHeightOfString());
        begin = space + 1;
    }
    DrawString(x, y, text.substr(begin), alignment);
}

int TVEFontManager::getWidthOfString(std::string_view text) const {
    return SumOfAdvances(text, letterSpacing_);
}

float TVEFontManager::getHeightOfString() const {
    return font_ ? font_->lineHeight() * sprite_.GetYScale() : 0;
}

const TVEFontLetter* TVEFontManager::GetLetterForIndex(int code) const {
    return font_ ? font_->LetterFor(code) : nullptr;
}

int TVEFontManager::SumOfAdvances(std::string_view text, float spacing) const {
    if (!HasGlyphs()) return 0;
    int sum = 0;
    for (const char code : text) {
        sum = static_cast<int>(sum + font_->LetterFor(code)->xadvance + spacing);
    }
    return sum;
}

float TVEFontManager::LeadOf(std::string_view text, TVETextAlignment alignment) const {
    if (alignment == TVETextAlignment::Left) return 0;
    // The spacing keeps its fraction here and is counted after the last glyph too.
    const float total = SumOfAdvances(text, 0) + text.size() * letterSpacing_;
    return alignment == TVETextAlignment::Centre ? total / 2 : total;
}

void TVEFontManager::DrawLetter(const TVEFontLetter& letter, int cursor, float line) {
    // A glyph without area, such as a space may be, draws nothing, but the caller still adds its
    // advance.
    if (letter.width <= 0 || letter.height <= 0) return;
    // With the line at 0, a line height of 20, a glyph height of 12 and a `yoffset` of 3, the
    // glyph's bottom is at 5 and its top at 17, which is 3 below the top of the line.
    const float across = std::trunc(line - letter.height + font_->lineHeight() - letter.yoffset);
    sprite_.SetRect(origin_.x + letter.x, origin_.y + letter.y, letter.width, letter.height);
    if (IsVertical()) {
        sprite_.SetPosition(across, std::trunc(cursor - letter.xoffset));
    } else {
        sprite_.SetPosition(std::trunc(cursor + letter.xoffset), across);
    }
    sprite_.Draw();
}

}  // namespace tolvane
