#include "support/Typeface.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace assets {
namespace {

using Pattern = Handle<FcPattern, FcPatternDestroy>;

std::string Property(const Pattern& pattern, const char* name) {
    FcChar8* value = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), name, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

}  // namespace

Typeface::Typeface(std::string family) : family_(std::move(family)) {
    const Pattern wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>((family_ + ":bold").c_str())));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    if (Property(found, FC_FAMILY) != family_) {
        throw std::runtime_error("the font '" + family_ + "' is not installed");
    }
    file_ = Property(found, FC_FILE);
    weight_ = Property(found, FC_STYLE) == "Bold" ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL;
}

Typeface::Layout Typeface::LayOut(const std::string& text, double size) const {
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_round_glyph_positions(context.get(), false);

    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_new());
    pango_font_description_set_family(font.get(), family_.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(weight_));
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);

    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

double Typeface::WidthOf(const std::string& text, double size) const {
    // Measured large, where hinting makes no difference.
    constexpr double kMeasuredAt = 500;
    int width = 0;
    pango_layout_get_size(LayOut(text, kMeasuredAt).get(), &width, nullptr);
    return pango_units_to_double(width) * size / kMeasuredAt;
}

}  // namespace assets
