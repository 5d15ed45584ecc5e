/*
 * Gathers the assets of one bundle from its source folders without making them. It first settles
 * which file counts for each relative path, then treats the files by extension: XML is expanded
 * and given to the reader for each element's name, JSON becomes a finished file. Sheets of one
 * name are merged as they arrive.
 */
#include "bundle/Bundle.h"

#include <algorithm>
#include <utility>

#include "source/Expander.h"
#include "source/JsonSource.h"
#include "support/Error.h"

namespace assets {
namespace {

const std::map<std::string, Asset (*)(const Element&, const Library&)> kReaders = {
    {"sheet", ReadSheet},           {"picture", ReadPicture},     {"font", ReadBitmapFont},
    {"truetype", ReadTrueTypeFont}, {"particles", ReadParticles}, {"sound", ReadSound},
};

Asset ReadAsset(const Element& element, const Library& library) {
    const auto reader = kReaders.find(element.name);
    if (reader == kReaders.end()) element.Fail("<" + element.name + "> is not a kind of asset");
    return Blame(element.place, [&] { return reader->second(element, library); });
}

}  // namespace

Asset FinishedFile(const std::string& place, const std::string& name, const std::string& bytes) {
    // The recipe holds both name and bytes, so a change in either shows.
    return {place, name + "\n" + bytes, {}, [name, bytes](const Asset::Drawings&, const Cache&) {
                return Files{{name, bytes}};
            }};
}

Bundle::Bundle(const Path& root, const std::vector<Path>& folders, const Library& library) {
    std::map<Path, Path> sources;
    for (const Path& folder : folders) {
        // The later folder's "reels.xml" overwrites the entry of an earlier one, which is then
        // never read. The map also sorts by relative path, so the order of the assets doesn't hang
        // on how folders are listed.
        for (const Path& file : FilesBelow(folder)) sources[file.lexically_relative(folder)] = file;
    }
    for (const auto& [name, file] : sources) {
        if (file.extension() == ".xml") {
            AddDocument(file, library);
        } else if (file.extension() == ".json") {
            const std::string text = JsonText(JsonSource(root, library).Read(file));
            assets_.push_back(FinishedFile(file, name, text));
        } else if (file.extension() != ".md") {
            throw SourceError(file, "sources are .xml or .json files");
        }
    }
}

// Takes the library by value, so a document's declarations reach its own elements but not other
// files. They must be taken in before the expansion that uses them.
void Bundle::AddDocument(const Path& file, Library library) {
    Element document = Element::Read(file);
    library.TakeDeclarations(document);
    for (const Element& element : Expander(library).Expand(document.children)) {
        Asset asset = ReadAsset(element, library);
        if (element.name == "sheet") {
            AddSheet(element.Get("name"), std::move(asset));
        } else {
            assets_.push_back(std::move(asset));
        }
    }
}

// Sheets of one name are one sheet, so each screen can keep its frames in a file of its own.
void Bundle::AddSheet(const std::string& name, Asset sheet) {
    // Emptied first, so that the frames of a new sheet take the same way through the loop and
    // duplicates within one file are found too.
    Asset::Drawings added = std::exchange(sheet.drawings, {});
    // The size is the index that a new sheet is about to get; for a known name emplace changes
    // nothing and gives the old index. Of a later sheet just the frames are used: attributes,
    // recipe and make come from the first.
    const auto [entry, isNew] = sheets_.emplace(name, assets_.size());
    if (isNew) assets_.push_back(std::move(sheet));
    Asset::Drawings& frames = assets_[entry->second].drawings;
    for (Drawing& frame : added) {
        const auto twin = std::ranges::find(frames, frame.name(), &Drawing::name);
        if (twin != frames.end()) {
            throw SourceError(frame.place(),
                              "'" + frame.name() + "' is already drawn at " + twin->place());
        }
        frames.push_back(std::move(frame));
    }
}

}  // namespace assets
