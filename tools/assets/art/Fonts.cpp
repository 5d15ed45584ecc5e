#include <cmath>

#include "art/Page.h"
#include "bundle/Asset.h"
#include "support/Text.h"
#include "support/Typeface.h"

namespace assets {
namespace {

// As shares of a font's size; near enough for every family that we use.
constexpr double kCapitalHeight = 0.71;
constexpr double kDescent = 0.25;

// The game draws a font's last glyph for a character that it lacks, so the blank comes last.
std::string Characters(const Element& font) {
    std::string printable;
    for (char letter = '!'; letter <= '~'; ++letter) printable += letter;
    return font.Get("characters", printable) + " ";
}

// The game moves its pen by whole design points, which are two texels.
int ToEven(double texels) { return 2 * std::lround(texels / 2); }

// Draws the glyphs of a <font> and describes them in the BMFont XML format. A font has one or more
// textures, each in a style of its own; glyphs are left untrimmed so that all of them pack alike.
class BitmapFont {
public:
    explicit BitmapFont(const Element& font)
        : font_(font),
          typeface_(font.Get("family")),
          characters_(Characters(font)),
          size_(font.Number("size")),
          margin_(ToEven(size_ / 6)),
          lineHeight_(ToEven(font.Number("line", size_ * 1.2))),
          base_(lineHeight_ -
                std::lround(font.Number("middle", lineHeight_ / 2) - size_ * kCapitalHeight / 2)) {
        if (font.children.empty()) font.Fail("a font needs a <texture>");
    }

    // Texture after texture.
    Asset::Drawings Glyphs(const Library& library) const {
        Asset::Drawings glyphs;
        for (const Element& texture : font_.children) {
            for (const char letter : characters_) {
                glyphs.emplace_back(Canvas(texture, letter), library, Drawing::Margins::Keep);
            }
        }
        return glyphs;
    }

    Files Make(const Asset::Drawings& glyphs, const Cache& cache) const {
        Files files;
        auto first = glyphs.begin();
        for (const Element& texture : font_.children) {
            const Page page({first, first + characters_.size()}, cache);
            first += characters_.size();
            files[texture.Get("name") + "-hd.png"] = page.bitmap().Png();
            files[font_.Get("name") + "-hd.fnt"] = Describe(page).ToXml();
        }
        return files;
    }

private:
    double Width(char letter) const {
        return typeface_.WidthOf({letter}, size_) * font_.Number("stretch", 1);
    }

    int Advance(char letter) const { return ToEven(Width(letter) + font_.Number("spacing", 0)); }

    // The glyph stands in the middle of its rounded advance, its baseline at y = 0.
    Element Canvas(const Element& texture, char letter) const {
        const double left = margin_ + (Advance(letter) - Width(letter)) / 2;
        Element pen{"g",
                    {{"transform", "translate(" + ToText(left) + " " + ToText(margin_ + base_) +
                                       ") scale(" + font_.Get("stretch", "1") + " 1)"},
                     {"font-family", font_.Get("family")},
                     {"font-size", ToText(size_)},
                     {"font-weight", ToText(typeface_.weight())},
                     {"stroke-linejoin", "round"}},
                    texture.children};
        PutLetter(pen, letter);
        return {.name = "frame",
                .attributes = {{"name", texture.Get("name") + "/" + letter},
                               {"origin", "corner"},
                               {"w", ToText(Advance(letter) + 2 * margin_)},
                               {"h", ToText(ToEven(base_ + size_ * kDescent) + 2 * margin_)}},
                .children = {pen},
                .place = texture.place};
    }

    static void PutLetter(Element& element, char letter) {
        for (Element& child : element.children) PutLetter(child, letter);
        if (element.name != "glyph") return;
        element.name = "text";
        element.children = {TextElement({letter})};
    }

    Element Describe(const Page& page) const {
        const Element common{"common",
                             {{"lineHeight", ToText(lineHeight_)}, {"base", ToText(base_)}}};
        Element chars{"chars", {{"count", ToText(characters_.size())}}};
        for (size_t i = 0; i < characters_.size(); ++i) {
            chars.children.push_back(Describe(characters_[i], page.entries()[i].onPage));
            chars.children.push_back(TextElement("\n"));
        }
        return {"font", {}, {common, chars}};
    }

    Element Describe(char letter, const Box& box) const {
        return {"char",
                {{"id", ToText(letter)},
                 {"x", ToText(box.x)},
                 {"y", ToText(box.y)},
                 {"width", ToText(box.width)},
                 {"height", ToText(box.height)},
                 {"xoffset", ToText(-margin_)},
                 {"yoffset", ToText(-margin_)},
                 {"xadvance", ToText(Advance(letter))}}};
    }

    Element font_;
    Typeface typeface_;
    std::string characters_;
    double size_;
    int margin_;  // Room for outlines and shadows around the glyph's cell.
    int lineHeight_;
    int base_;  // From the top of the line down to the baseline.
};

}  // namespace

Asset ReadBitmapFont(const Element& font, const Library& library) {
    const BitmapFont bitmapFont(font);
    return {font.place, font.ToXml(), bitmapFont.Glyphs(library),
            [bitmapFont](const Asset::Drawings& glyphs, const Cache& cache) {
                return bitmapFont.Make(glyphs, cache);
            }};
}

Asset ReadTrueTypeFont(const Element& font, const Library&) {
    return FinishedFile(font.place, font.Get("name") + ".ttf",
                        ReadFile(Typeface(font.Get("family")).file()));
}

}  // namespace assets
