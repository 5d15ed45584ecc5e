#include "art/Emoji.h"

#include "art/Bitmap.h"
#include "support/Text.h"
#include "support/Typeface.h"

namespace assets {
namespace {

// The font holds its pictures at this one size.
constexpr int kFontSize = 109;
constexpr int kWidth = 136;
constexpr int kHeight = 128;

std::string DataUrl(const Element& emoji) {
    const auto layout = Typeface("Noto Color Emoji").LayOut(emoji.InnerText(), kFontSize);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    if (std::abs(width - kWidth) > 2 || pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        emoji.Fail("'" + emoji.InnerText() + "' is not one glyph of Noto Color Emoji");
    }
    Bitmap bitmap(kWidth, kHeight);
    pango_cairo_show_layout(bitmap.Paint().get(), layout.get());
    const std::string png = bitmap.Png();
    const Handle<char, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

}  // namespace

Element EmojiImage(const Element& emoji) {
    const double height = emoji.Number("size", kHeight);
    const double width = height * kWidth / kHeight;
    const std::string transform = "translate(" + emoji.Get("x", "0") + " " + emoji.Get("y", "0") +
                                  ") rotate(" + emoji.Get("rotate", "0") + ") scale(" +
                                  emoji.Get("scale", "1") + ")";
    const Element image{"image",
                        {{"href", DataUrl(emoji)},
                         {"x", ToText(-width / 2)},
                         {"y", ToText(-height / 2)},
                         {"width", ToText(width)},
                         {"height", ToText(height)}}};
    // Moved by a group of its own: a filter's region overlooks the transform of a bare image.
    const Element placed{"g", {{"transform", transform}}, {image}};
    // The group keeps the opacity, filter and the like; it ignores the attributes used above.
    return {"g", emoji.attributes, {placed}};
}

}  // namespace assets
