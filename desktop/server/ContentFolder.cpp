/*
 * Reads the server's content from two folders, the built one and the operator's changes. A
 * document is merged from both, while an asset comes whole from one of them, the changed file
 * hiding the built one.
 */
#include "server/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/JsonText.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kAssetsFolder[] = "assets";

// The error code keeps a missing file or a folder from throwing; both give nothing.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

// Judges the path by where it really ends up, after ".." and links.
std::optional<std::string> ReadFileBelow(const fs::path& folder, const std::string& path) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error) return std::nullopt;
    const fs::path file = fs::canonical(root / path, error);
    // Compares whole path components. For the root /a/assets, the file /a/assets/x.png matches to
    // the root's end, but /a/assets2/x.png stops at "assets2", though as text it begins the same.
    if (error || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
    return ReadFile(file);
}

}  // namespace

Json::Value ContentFolder::Document(const std::string& name) const {
    Json::Value document;
    // The built document comes first, as the base that the operator's is merged into.
    for (const fs::path& path : {built_ / name, changes_ / name}) {
        const auto text = ReadFile(path);
        if (!text) continue;
        const auto layer = ParseJson(*text);
        if (!layer || !layer->isObject()) {
            throw std::runtime_error(path.string() + " is not a JSON object");
        }
        MergeJson(document, *layer);
    }
    if (document.isNull()) throw std::runtime_error((built_ / name).string() + " is missing");
    return document;
}

std::optional<std::string> ContentFolder::Asset(const std::string& path) const {
    if (auto changed = ReadFileBelow(changes_ / kAssetsFolder, path)) return changed;
    return ReadFileBelow(built_ / kAssetsFolder, path);
}

}  // namespace desktop
