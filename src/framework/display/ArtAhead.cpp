#include "framework/display/ArtAhead.h"

#include <filesystem>

#include "framework/display/AssetDensity.h"
#include "framework/display/TVETextureCache.h"

namespace tolvane {
namespace {

// A machine has half a dozen pictures; of a downloaded folder with more, no more are decoded ahead.
constexpr int kMostPicturesOfAFolder = 24;

}  // namespace

ArtAhead::ArtAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) Add(name);
}

void ArtAhead::Add(const std::string& name, const std::string& extension) {
    const TVETexture2D* loaded = TVETextureCache::GetTextureWithName(name);
    if (loaded && loaded->GetTexture()) return;
    asks_.emplace_back(FileOf(name, extension));
}

std::string ArtAhead::FileOf(const std::string& name, const std::string& extension) {
    return AssetDensity(/*skipHalfSize=*/true).FileName(name, extension);
}

void ArtAhead::AddFolder(const std::string& folder) {
    std::error_code error;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename();
        if (!entry.is_regular_file(error)) continue;
        if (!file.ends_with("-hd.png") && !file.ends_with("-hd.jpg")) continue;
        if (pictures++ == kMostPicturesOfAFolder) break;
        asks_.emplace_back(entry.path());
    }
}

}  // namespace tolvane
