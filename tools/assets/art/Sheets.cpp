#include "art/Page.h"
#include "bundle/Asset.h"
#include "source/JsonSource.h"

namespace assets {
namespace {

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

Files SheetFiles(const std::string& name, const Asset::Drawings& frames, const Page& page) {
    Json::Value json;
    json["meta"]["image"] = name + "-hd.png";
    json["frames"] = Json::arrayValue;
    for (size_t i = 0; i < frames.size(); ++i) {
        json["frames"].append(FrameJson(frames[i], page.entries()[i]));
    }
    return {{name + "-hd.png", page.bitmap().Png()}, {name + "-hd.json", JsonText(json)}};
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
    if (sheet.Has("w")) size = {int(sheet.Number("w")), int(sheet.Number("h"))};
    return {sheet.place, Element{sheet.name, sheet.attributes}.ToXml(), ReadFrames(sheet, library),
            [name = sheet.Get("name"), size](const Asset::Drawings& frames, const Cache& cache) {
                return SheetFiles(name, frames, Page(frames, cache, size));
            }};
}

Asset ReadPicture(const Element& picture, const Library& library) {
    return {picture.place,
            "picture",
            {Drawing(picture, library, Drawing::Margins::Keep)},
            [](const Asset::Drawings& only, const Cache& cache) {
                return Files{{only[0].name() + "-hd.png", only[0].Render(cache).bitmap.Png()}};
            }};
}

}  // namespace assets
