/*
 * Loads a bitmap font together with its texture and draws text by alignment. The texture is taken
 * in the initialiser list because the set-up in the constructor's body needs it.
 */
#include "popups/kit/Font.h"

namespace slots {

using tolvane::TVETextAlignment;

Font::Font(const std::string& file, Color color, float spacing, const std::string& texture)
    : texture_(texture.empty() ? PageOf(file) : texture) {
    InitializeWithFontTexture(texture_.get(), 0, 0, file, spacing);
    SetColor(color);
}

void Font::DrawCentred(Point at, std::string_view text) {
    DrawString(at, text, TVETextAlignment::Centre);
}

void Font::DrawLeft(Point at, std::string_view text) {
    DrawString(at, text, TVETextAlignment::Left);
}

void Font::DrawRight(Point at, std::string_view text) {
    DrawString(at, text, TVETextAlignment::Right);
}

void Font::DrawCaption(Point centre, std::string_view text) {
    DrawCentred(centre + Offset{0, -HalfLine()}, text);
}

}  // namespace slots
