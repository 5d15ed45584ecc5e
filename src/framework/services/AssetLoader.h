#pragma once

#include <string>
#include <vector>

#include "framework/services/TextureVersionList.h"

namespace tolvane {

// Downloads texture sheets into the documents folder on a worker, and records their versions.
// It posts `kAssetDownloadCompleted` with the name of each texture that arrived, and last with
// `kAllDownloaded`.
// Dormant: the game builds none today; only `GameAssetVersionController` starts one.
class AssetLoader {
public:
    static constexpr char kAllDownloaded[] = "kAllAssetDownloaded";

    // Main thread only.
    static void Start(std::vector<AssetWrapper> assets);

private:
    AssetLoader(std::vector<AssetWrapper> assets, std::string documents)
        : assets_(std::move(assets)), documents_(std::move(documents)) {}

    void Work() const;
    bool Install(const AssetWrapper& asset) const;

    std::vector<AssetWrapper> assets_;
    // With a closing slash. The worker writes there itself, since it cannot call the shell.
    std::string documents_;
};

}  // namespace tolvane
