#pragma once

#include <string>
#include <vector>

namespace veltrano {

// One archive of an asset folder.
struct Asset {
    std::string fileName;  // In the documents folder.
    std::string url = {};
    std::string md5checksum = {};  // 32 lower-case hexadecimal digits.
    float fileVersion = 0;
};

// The order is fixed: an archive's installed version is recorded by its position.
using AssetList = std::vector<Asset>;

enum class DownloadStatus {
    NoJob = 0,
    Running = 1,
    Completed = 2,
    UpToDate = 3,
    MustDownload = 4,
    Failed = 5,
};

}  // namespace veltrano
