#pragma once

#include <json/value.h>

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

// What the server hands out: JSON documents, and the files below "assets". A second folder holds
// the operator's changes under the same names. Both are read at every request, so a change takes
// effect at once.
class ContentFolder {
public:
    ContentFolder(std::filesystem::path built, std::filesystem::path changes)
        : built_(std::move(built)), changes_(std::move(changes)) {}

    // The built document with the operator's merged into it (see `MergeJson`). Throws
    // `std::runtime_error` when there is neither, or one is not a JSON object.
    Json::Value Document(const std::string& name) const;
    // Nothing when there is no such file, and for a path that leads out of "assets".
    std::optional<std::string> Asset(const std::string& path) const;

private:
    std::filesystem::path built_;
    std::filesystem::path changes_;
};

}  // namespace desktop
