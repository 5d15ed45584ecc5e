/*
 * Reads sheets and pictures into assets that later make an image and, for a sheet, the JSON that
 * locates its frames. The element without its children serves as the recipe and supplies the name
 * and format when the files are made. The frames travel apart from it as drawings, so the sheet is
 * made from the frames handed to it then, which may include some from other sources.
 */
#include "art/Page.h"
#include "bundle/Asset.h"
#include "source/JsonSource.h"

namespace assets {
namespace {

// The name and the content of the image file that a <sheet> or a <picture> asks for.
Files::value_type Image(const Element& source, const Bitmap& bitmap) {
    const std::string format = source.Get("format", "png");
    // Must come before the choice below, which takes whatever isn't png for jpg.
    if (format != "png" && format != "jpg") source.Fail("the format is png or jpg");
    return {source.Get("name") + "-hd." + format, format == "png" ? bitmap.Png() : bitmap.Jpeg()};
}

Element WithoutChildren(const Element& source) {
    return {.name = source.name, .attributes = source.attributes, .place = source.place};
}

Json::Value SizeJson(int width, int height) {
    Json::Value json;
    json["w"] = width;
    json["h"] = height;
    return json;
}

Json::Value BoxJson(const Box& box) {
    Json::Value json = SizeJson(box.width, box.height);
    json["x"] = box.x;
    json["y"] = box.y;
    return json;
}

// For a 64x64 canvas trimmed to 40x30 at (12, 17), sourceSize is 64x64 and spriteSourceSize is
// 40x30 at (12, 17). The frame has the same 40x30 at its place on the page, since nothing is
// rotated or scaled.
Json::Value FrameJson(const Drawing& frame, const Page::Entry& entry) {
    Json::Value json;
    json["filename"] = frame.name() + ".png";
    json["frame"] = BoxJson(entry.onPage);
    json["rotated"] = false;
    json["sourceSize"] = SizeJson(frame.width(), frame.height());
    json["spriteSourceSize"] =
        BoxJson({entry.canvasX, entry.canvasY, entry.onPage.width, entry.onPage.height});
    return json;
}

Files SheetFiles(const Element& sheet, const Asset::Drawings& frames, const Page& page) {
    const auto image = Image(sheet, page.bitmap());
    Json::Value json;
    json["meta"]["image"] = image.first;
    // Without this a sheet with no frames would get null instead of an empty list.
    json["frames"] = Json::arrayValue;
    for (size_t i = 0; i < frames.size(); ++i) {
        // Frames and entries belong together by index alone, so both must keep the same order.
        json["frames"].append(FrameJson(frames[i], page.entries()[i]));
    }
    return {image, {sheet.Get("name") + "-hd.json", JsonText(json)}};
}

Asset::Drawings ReadFrames(const Element& sheet, const Library& library) {
    Asset::Drawings frames;
    for (const Element& frame : sheet.children) {
        if (frame.name != "frame") frame.Fail("a sheet holds only <frame>s");
        const bool trim = frame.Get("trim", "yes") != "no";
        frames.emplace_back(frame, library, trim ? Drawing::Margins::Trim : Drawing::Margins::Keep);
    }
    return frames;
}

}  // namespace

Asset ReadSheet(const Element& sheet, const Library& library) {
    std::optional<Page::Size> size;
    // The width decides: without it a height is ignored and the page fits its frames. Fractions
    // are cut off.
    if (sheet.Has("w")) size = {int(sheet.Number("w")), int(sheet.Number("h"))};
    const Element head = WithoutChildren(sheet);
    return {sheet.place, head.ToXml(), ReadFrames(sheet, library),
            [head, size](const Asset::Drawings& frames, const Cache& cache) {
                return SheetFiles(head, frames, Page(frames, cache, size));
            }};
}

Asset ReadPicture(const Element& picture, const Library& library) {
    const Element head = WithoutChildren(picture);
    return {picture.place,
            head.ToXml(),
            {Drawing(picture, library, Drawing::Margins::Keep)},
            [head](const Asset::Drawings& only, const Cache& cache) {
                return Files{Image(head, only[0].Render(cache).bitmap)};
            }};
}

}  // namespace assets
