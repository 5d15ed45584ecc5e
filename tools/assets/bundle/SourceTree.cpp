/*
 * Knows the layout of the source folder and reads bundles from it on demand. The constructor loads
 * the kit's declarations and the list of machines; the reading methods are const and leave both
 * unchanged, which lets ReadAll run them in parallel.
 */
#include "bundle/SourceTree.h"

#include <set>

#include "source/JsonSource.h"
#include "support/Error.h"
#include "support/Parallel.h"

namespace assets {

namespace fs = std::filesystem;

SourceTree::SourceTree(Path root) : root_(std::move(root)) {
    // Must come before ReadCatalogue, which reads its JSON with the kit.
    kit_.AddFolder(root_ / "kit");
    if (fs::exists(root_ / "machines")) ReadCatalogue();
}

Bundle SourceTree::ReadPackage() const { return Bundle(root_, {root_ / "package"}, kit_); }

Bundles SourceTree::ReadMachine(const std::string& id) const {
    const Path shared = root_ / "machines" / "shared";
    const Path own = root_ / "machines" / id;
    // A copy, so what one machine declares stays unknown to the others and to the package.
    Library library = kit_;
    library.SetValue("machine", id);
    library.AddFolder(shared);
    library.AddFolder(own);
    Bundles bundles;
    for (const char* folder : {"skin", "symbols", "sounds", "definition", "icon"}) {
        // For "pirates" this gives "pirates_skin", read from shared/skin and then pirates/skin,
        // whose files win.
        bundles.emplace(id + "_" + folder, Bundle(root_, {shared / folder, own / folder}, library));
    }
    return bundles;
}

Bundles SourceTree::ReadAll() const {
    // One slot for each machine and a last one for the package. Each task writes to its own slot,
    // so no lock is needed.
    std::vector<Bundles> parts(machines_.size() + 1);
    ParallelFor(parts.size(), [&](size_t i) {
        if (i < machines_.size()) {
            parts[i] = ReadMachine(machines_[i]["machineName"].asString());
        } else {
            parts[i].emplace("package", ReadPackage());
        }
    });
    Bundles all;
    for (Bundles& part : parts) all.merge(part);
    return all;
}

Files SourceTree::ReadServerContent() const {
    Files files;
    for (const Path& file : FilesBelow(root_ / "server")) {
        files[file.lexically_relative(root_ / "server")] = ReadFile(file);
    }
    return files;
}

void SourceTree::ReadCatalogue() {
    const Path folder = root_ / "machines";
    std::set<Path> known = {"shared"};
    for (const Json::Value& entry : JsonSource(root_, kit_).Read(folder / "catalogue.json")) {
        const std::string id = entry["machineName"].asString();
        // Noted before the check for a definition: a listed machine without one is left out of
        // machines_ but isn't reported as unlisted below.
        known.insert(id);
        if (fs::is_directory(folder / id / "definition")) machines_.push_back(entry);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() && !known.contains(entry.path().filename())) {
            throw SourceError(entry.path(), "is not listed in catalogue.json");
        }
    }
}

}  // namespace assets
