/*
 * Composes a canvas into SVG on construction and turns it into a cropped sprite on request. The
 * checksum covers the SVG and the margin mode and serves as cache key, so a change to either leads
 * to a new rendering.
 */
#include "art/Drawing.h"

#include <sstream>

#include "art/Svg.h"
#include "support/Error.h"
#include "support/Text.h"

namespace assets {

Drawing::Drawing(const Element& canvas, const Library& library, Margins margins)
    : name_(canvas.Get("name")),
      svg_(ComposeSvg(canvas, library)),
      margins_(margins),
      checksum_(Md5(svg_.ToXml() + (margins == Margins::Trim ? "trim" : "keep"))) {}

Sprite Drawing::Render(const Cache& cache) const {
    const Files kept = cache.Get(checksum_, [&] {
        const Bitmap canvas = Blame(place(), [&] { return RenderSvg(svg_); });
        const Box box = KeptBox(canvas);
        std::ostringstream numbers;
        numbers << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height;
        return Files{{"box", numbers.str()}, {"pixels", canvas.Cropped(box).Bytes()}};
    });
    // Fresh and cached results both pass through this text form. The box comes first because the
    // pixel bytes don't tell their dimensions.
    Box box;
    std::istringstream(kept.at("box")) >> box.x >> box.y >> box.width >> box.height;
    return {Bitmap(box.width, box.height, kept.at("pixels")), box.x, box.y};
}

Box Drawing::KeptBox(const Bitmap& canvas) const {
    if (margins_ == Margins::Keep) return {0, 0, canvas.width(), canvas.height()};
    // An invisible canvas keeps one pixel near its middle, at even coordinates: width 50 gives x =
    // 50 / 4 * 2 = 24.
    const Box visible = canvas.VisibleBox();
    // An empty frame, such as the end of a fade, still needs a place on its page.
    return visible.width > 0 ? visible : Box{canvas.width() / 4 * 2, canvas.height() / 4 * 2, 1, 1};
}

}  // namespace assets
