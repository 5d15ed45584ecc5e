#pragma once

#include <optional>
#include <string>

#include "framework/services/json/Root.h"

namespace tolvane {

// One texture with its sheet description, as the server offers them. The paths are URLs.
struct AssetWrapper {
    std::string textureName;
    std::string texturePath;
    double textureVersion = 0;
    std::string jsonName;
    std::string jsonPath;
    double jsonVersion = 0;

    // What the entry lacks is empty or 0.
    static AssetWrapper FromReply(const TVEJson::Value& entry);
};

// The JSON list of which version of each texture sheet is installed.
class TextureVersionList {
public:
    static constexpr char kFileName[] = "ResourceVersionList.json";

    // A file that is missing or holds no JSON object gives an empty list that is not readable.
    explicit TextureVersionList(const std::string& path);

    bool IsReadable() const { return readable_; }
    // Of the list as a whole.
    double Version() const;
    // Nothing for a texture that the list does not know.
    std::optional<double> InstalledVersionOf(const AssetWrapper& asset) const;

    void Record(const AssetWrapper& asset);
    std::string Json() const;

private:
    TVEJson::Root document_;
    bool readable_ = true;
};

}  // namespace tolvane
