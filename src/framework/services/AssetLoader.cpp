#include "framework/services/AssetLoader.h"

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/transport/CurlHandle.h"

namespace tolvane {
namespace {

using engine::FileUtils;

constexpr long kTimeOutSeconds = 600;
// Far above the largest sheet's texture.
constexpr size_t kLongestFile = 64 << 20;

bool Fetch(const std::string& url, std::string& content) {
    CurlHandle transfer;
    transfer.Set(CURLOPT_TIMEOUT, kTimeOutSeconds);
    return transfer.Fetch(url, content, kLongestFile) == CURLE_OK;
}

}  // namespace

void AssetLoader::Start(std::vector<AssetWrapper> assets) {
    AssetLoader loader(std::move(assets), TVEFileSaverAdapter::GetFilePathInDocuments(""));
    engine::Thread::Detach([loader = std::move(loader)] { loader.Work(); });
}

void AssetLoader::Work() const {
    // One loader at a time, or each would write back a list that lacks the other's versions.
    static auto* listMutex = new engine::Mutex;
    const engine::Lock lock(*listMutex);

    const std::string listPath = documents_ + TextureVersionList::kFileName;
    TextureVersionList list(listPath);
    for (const AssetWrapper& asset : assets_) {
        if (Install(asset)) {
            list.Record(asset);
            Post(notification::kAssetDownloadCompleted, asset.textureName);
        } else {
            engine::LogFailure("Could not update the texture %s", asset.textureName.c_str());
        }
    }
    FileUtils::WriteFile(listPath, list.Json());
    Post(notification::kAssetDownloadCompleted, kAllDownloaded);
}

// A texture and its description only fit each other, so neither is written until both are here.
bool AssetLoader::Install(const AssetWrapper& asset) const {
    std::string description;
    std::string texture;
    return Fetch(asset.jsonPath, description) && Fetch(asset.texturePath, texture) &&
           FileUtils::WriteFile(documents_ + asset.jsonName, description) &&
           FileUtils::WriteFile(documents_ + asset.textureName, texture);
}

}  // namespace tolvane
