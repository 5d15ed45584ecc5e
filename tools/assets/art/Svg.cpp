/*
 * Composes a self-contained SVG document from a canvas and renders it with librsvg. Composing
 * wraps the children in an svg element, checks their names, turns gradients written in place into
 * definitions and copies in the shared elements that are referred to. Emoji stay as they are in
 * the composed document; rendering replaces them just before the document becomes text.
 */
#include "art/Svg.h"

#include <librsvg/rsvg.h>

#include <set>

#include "art/Emoji.h"
#include "source/Expander.h"
#include "support/Colour.h"
#include "support/Error.h"
#include "support/Text.h"

namespace assets {
namespace {

constexpr int kLargestCanvas = 4096;

// Visit rejects other names, except filter primitives, which it knows by their "fe". The root svg
// passes through the same check, so "svg" must stay in the list. "emoji" is no SVG and lasts only
// until ReplaceEmoji.
const std::set<std::string> kElements = {
    "circle",  "clipPath", "defs",     "ellipse",        "emoji", "filter",
    "g",       "line",     "marker",   "linearGradient", "mask",  "path",
    "pattern", "polygon",  "polyline", "radialGradient", "rect",  "stop",
    "svg",     "symbol",   "text",     "tspan",          "use"};

// The gradients that can be written in place, as in fill="vertical(#fff, #fc0 0.4, #000)".
const std::map<std::string, Element> kGradients = {
    {"vertical", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
    {"horizontal", {"linearGradient"}},
    {"diagonal", {"linearGradient", {{"x2", "1"}, {"y2", "1"}}}},
    {"radial", {"radialGradient"}},
    {"sphere", {"radialGradient", {{"cx", "0.4"}, {"cy", "0.3"}, {"r", "0.75"}}}},
};

std::vector<Element> Stops(const std::string& list) {
    const auto entries = Split(list, ",");
    if (entries.size() < 2) throw std::runtime_error("a gradient needs two colours");
    std::vector<Element> stops;
    for (const std::string& entry : entries) {
        const auto words = Split(entry);
        // The number of stops so far is the index of this entry: three colours without offsets
        // land at 0, 0.5 and 1. The check for two entries also keeps this from dividing by zero.
        const double evenly = stops.size() / (entries.size() - 1.0);
        const double offset = words.size() > 1 ? ToNumber(words[1]) : evenly;
        stops.push_back(
            {"stop", {{"stop-color", ToText(ToColour(words[0]))}, {"offset", ToText(offset)}}});
    }
    return stops;
}

// Gathers what a drawing refers to.
class Linker {
public:
    explicit Linker(const Library& library) : library_(library) {}

    // Visits the whole drawing first, so a reference may come before the element it names. Imports
    // can add further wishes, hence the loop until none is left; ids already present are skipped,
    // which also ends circles of references. Moves the definitions out, so a Linker serves one
    // drawing.
    Element Link(Element& drawing) {
        Visit(drawing);
        while (!wanted_.empty()) {
            // Extracting takes the entry out of the map but keeps its strings alive while Import
            // adds to the same map.
            const auto reference = wanted_.extract(wanted_.begin());
            if (!present_.contains(reference.key())) Import(reference.key(), reference.mapped());
        }
        return std::move(defs_);
    }

private:
    void Visit(Element& element) {
        if (element.IsText()) return;
        const bool isPrimitive = element.name.starts_with("fe") && element.name != "feDropShadow";
        if (!isPrimitive && !kElements.contains(element.name)) {
            element.Fail("<" + element.name + "> is neither usable SVG nor defined");
        }
        for (auto& [name, value] : element.attributes) {
            // Paint may rewrite the value to a url(#...), which then passes the test for
            // references below; its id is already present, so nothing is imported for it. Errors
            // from Stops carry no place, so Blame gets the element's.
            if (name == "fill" || name == "stroke")
                Blame(element.place, [this, &paint = value] { Paint(paint); });
            if (name == "id") present_.insert(value);
            if (name == "href" && value.starts_with('#')) wanted_[value.substr(1)] = element.place;
            if (value.starts_with("url(#")) {
                // In "url(#glow)" the bracket closes at 9, so four characters from 5 on give
                // "glow".
                wanted_[value.substr(5, value.find(')') - 5)] = element.place;
            }
        }
        for (Element& child : element.children) Visit(child);
    }

    void Paint(std::string& paint) {
        // Without a bracket the whole value is looked up, so "#fff" matches no gradient and stays
        // as it is, as does "url(#glow)", looked up as "url".
        const size_t open = paint.find('(');
        const auto kind = kGradients.find(paint.substr(0, open));
        if (kind == kGradients.end()) return;
        // The id comes from the text, so equal gradients share one definition and the composed
        // document stays the same from run to run.
        const std::string id = "g" + Md5(paint).substr(0, 10);
        if (present_.insert(id).second) {
            Element& gradient = defs_.children.emplace_back(kind->second);
            gradient.attributes["id"] = id;
            gradient.children = Stops(paint.substr(open + 1, paint.rfind(')') - open - 1));
        }
        paint = "url(#" + id + ")";
    }

    void Import(const std::string& id, const std::string& wantedAt) {
        const Element* shared = library_.FindShared(id);
        if (!shared) throw SourceError(wantedAt, "nothing has the id '" + id + "'");
        // Expands a copy, so the library's element stays untouched. Visiting each result checks it
        // and queues what it refers to in turn.
        for (Element& element : Expander(library_).Expand({*shared})) {
            Visit(element);
            defs_.children.push_back(std::move(element));
        }
    }

    const Library& library_;
    Element defs_{"defs"};
    std::set<std::string> present_;
    std::map<std::string, std::string> wanted_;  // Ids, with a place that names each.
};

// Accepts 2 to 4096, both included, and cuts off a fraction.
int Extent(const Element& canvas, const std::string& attribute) {
    const double extent = canvas.Number(attribute);
    if (extent < 2 || extent > kLargestCanvas) canvas.Fail("'" + attribute + "' is out of range");
    return extent;
}

void ReplaceEmoji(Element& element) {
    if (element.name == "emoji") element = EmojiImage(element);
    // After a replacement these are the children of the new image, not of the emoji.
    for (Element& child : element.children) ReplaceEmoji(child);
}

// Takes over the error and frees it once its message is copied into the exception. Null does
// nothing.
void ThrowIfSet(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    if (owned) throw std::runtime_error(owned->message);
}

}  // namespace

Element ComposeSvg(const Element& canvas, const Library& library) {
    const int width = Extent(canvas, "w");
    const int height = Extent(canvas, "h");
    const bool fromCorner = canvas.Get("origin", "centre") == "corner";
    // A canvas of 200x100 gets the viewBox "-100 -50 200 100", which puts (0, 0) in its middle.
    // Odd sizes round towards zero: 101 starts at -50.
    const std::string corner = fromCorner ? "0 0" : ToText(-width / 2) + " " + ToText(-height / 2);
    Element svg{.name = "svg",
                .attributes = {{"xmlns", "http://www.w3.org/2000/svg"},
                               {"width", ToText(width)},
                               {"height", ToText(height)},
                               {"viewBox", corner + " " + ToText(width) + " " + ToText(height)},
                               {"color-interpolation-filters", "sRGB"}},
                .children = canvas.children,
                .place = canvas.place};
    // Link rewrites paints in svg itself, so it must work on the final children. Definitions may
    // stand last, as SVG finds ids anywhere in the document.
    Element defs = Linker(library).Link(svg);
    svg.children.push_back(std::move(defs));
    return svg;
}

Bitmap RenderSvg(Element svg) {
    ReplaceEmoji(svg);
    const std::string xml = svg.ToXml();
    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    ThrowIfSet(error);

    // The same size as the viewBox that ComposeSvg writes, so one unit is one pixel. The error is
    // still null here, as GLib demands of the next call.
    const RsvgRectangle viewport{0, 0, svg.Number("width"), svg.Number("height")};
    Bitmap bitmap(viewport.width, viewport.height);
    rsvg_handle_render_document(document.get(), bitmap.Paint().get(), &viewport, &error);
    ThrowIfSet(error);
    return bitmap;
}

}  // namespace assets
