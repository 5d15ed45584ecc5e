#include "engine/graphics/Typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/graphics/TrueTypeFont.h"

namespace engine {
namespace {

using Line = std::u32string_view;

constexpr float kLongestSide = 4096;
constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const uint8_t byte = text.front();
        text.remove_prefix(1);
        return byte;
    };
    const uint8_t first = take();
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = first & (0xFF >> length);
    for (int count = 1; count < length; ++count) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (take() & 0x3F);
    }
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    std::erase(characters, U'\r');
    return characters;
}

// How many characters of the paragraph make its first line; never 0 unless it is empty.
size_t FirstLineLength(Line paragraph, const TrueTypeFont& font, float width) {
    const auto fits = [&](size_t length) {
        return font.WidthOf(paragraph.substr(0, length)) <= width;
    };
    size_t length = 0;
    while (length < paragraph.size()) {
        const size_t wordBegin = paragraph.find_first_not_of(U' ', length);
        const size_t wordEnd = std::min(paragraph.find(U' ', wordBegin), paragraph.size());
        if (!fits(wordEnd)) break;
        length = wordEnd;
    }
    if (length > 0 || paragraph.empty()) return length;
    do {
        ++length;
    } while (length < paragraph.size() && fits(length + 1));
    return length;
}

void WrapParagraph(Line paragraph, const TrueTypeFont& font, float width,
                   std::vector<Line>& lines) {
    do {
        lines.push_back(paragraph.substr(0, FirstLineLength(paragraph, font, width)));
        const size_t next = paragraph.find_first_not_of(U' ', lines.back().size());
        paragraph.remove_prefix(std::min(next, paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<Line> Wrap(Line text, const TrueTypeFont& font, float width) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(U'\n', begin), text.size());
        WrapParagraph(text.substr(begin, end - begin), font, width, lines);
        begin = end + 1;
    }
    return lines;
}

float WidestOf(const std::vector<Line>& lines, const TrueTypeFont& font) {
    float widest = 0;
    for (const Line line : lines) widest = std::max(widest, font.WidthOf(line));
    return widest;
}

int ToSide(float length) { return std::ceil(std::clamp(length, 1.0f, kLongestSide)); }

// Both alignments count in halves of the spare room that goes before the text.
template <typename Alignment>
int Margin(Alignment alignment, float spare) {
    return std::floor(spare * static_cast<int>(alignment) / 2);
}

}  // namespace

Image Typeset(const std::string& text, const TextStyle& style) {
    TrueTypeFont* font = text.empty() ? nullptr : TrueTypeFont::Named(style.fontName);
    if (!font) return {};
    font->SetSize(style.fontSize);

    const std::u32string characters = DecodeUtf8(text);
    const Size box = style.box;
    const std::vector<Line> lines = Wrap(characters, *font, box.width > 0 ? box.width : INFINITY);
    const float textHeight = static_cast<float>(lines.size()) * font->LineHeight();
    Image image(ToSide(box.width > 0 ? box.width : WidestOf(lines, *font)),
                ToSide(box.height > 0 ? box.height : textHeight));

    int baseline = Margin(style.vertical, image.height() - textHeight) + font->Ascent();
    for (const Line line : lines) {
        const int left = Margin(style.horizontal, image.width() - font->WidthOf(line));
        font->Paint(line, left, baseline, image);
        baseline += font->LineHeight();
    }
    return image;
}

}  // namespace engine
