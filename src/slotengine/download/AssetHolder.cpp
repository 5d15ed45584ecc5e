#include "slotengine/download/AssetHolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVEString.h"
#include "framework/services/ZipArchive.h"
#include "slotengine/download/MD5.h"

namespace veltrano {
namespace {

using Files = tolvane::TVEFileSaverAdapter;

constexpr int kRetries = 3;
constexpr int kWhole = 100;

// Downloads never take the data folder past this, whatever a server sends: a transfer begins, and
// an archive is unpacked, only while the most that it may write still fits. All the game's machines
// together take a small part of it.
constexpr int64_t kLargestDataFolder = int64_t{256} << 20;

// The version is compared as it would be recorded, or one with many decimals would never be
// current.
bool IsCurrent(const Asset& asset, const engine::String* installed) {
    return installed && installed->AsFloat() >=
                            tolvane::TVEString::createWithFloat(asset.fileVersion)->AsFloat();
}

// Not through the shell, which cannot be called from the download thread.
void Discard(const std::string& path) { std::remove(path.c_str()); }

// Every file in the folder, at its full length.
int64_t SizeOf(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    int64_t size = 0;
    for (fs::recursive_directory_iterator each(folder, error), end; !error && each != end;
         each.increment(error)) {
        if (!each->is_regular_file(error)) continue;
        const uintmax_t length = each->file_size(error);
        if (!error) size += static_cast<int64_t>(length);
    }
    return size;
}

}  // namespace

AssetHolder::AssetHolder(std::string folderName, AssetList assets)
    : folderName_(std::move(folderName)), assetsToDownload_(std::move(assets)) {
    if (!HasPlainNames()) {
        engine::LogFailure("Refused the assets of %s: a name is not a plain file name",
                           folderName_.c_str());
        downloadFailed_ = true;
        return;
    }
    folderPath_ = Files::GetFilePathInDocuments(folderName_);

    observations_.Add(notification::kArchiveArrived, [this](engine::Object* data) {
        if (data && data == archivePath_.get()) CompletedProcess(archivePath_->text());
    });
    observations_.Add(notification::kArchiveFailed, [this](engine::Object* data) {
        if (data && data == archivePath_.get()) RestartProcess();
    });
}

AssetHolder::~AssetHolder() { setRemoteDownloader(nullptr); }

bool AssetHolder::HasPlainNames() const {
    return engine::IsPlainFileName(folderName_) &&
           std::ranges::all_of(assetsToDownload_, engine::IsPlainFileName, &Asset::fileName);
}

void AssetHolder::CheckVersionProcess(const engine::Array* installedVersions) {
    assetsSkipped_.assign(assetsToDownload_.size(), kNoFileToSkip);
    if (!installedVersions || downloadFailed_) return;

    for (unsigned position = 0; position < assetsToDownload_.size(); ++position) {
        const Asset& asset = assetsToDownload_[position];
        if (IsCurrent(asset, installedVersions->At<engine::String>(position))) {
            assetsSkipped_[position] = Files::GetFilePathInDocuments(asset.fileName);
        }
    }
}

DownloadStatus AssetHolder::CheckForDownloadStatus() {
    downloadCompleted_ =
        std::count(assetsSkipped_.begin(), assetsSkipped_.end(), kNoFileToSkip) == 0;
    return downloadCompleted_ ? DownloadStatus::UpToDate : DownloadStatus::MustDownload;
}

void AssetHolder::StartProcess() {
    if (downloadFailed_) return;

    while (CanSkip(assetsDownloaded_.size())) {
        assetsDownloaded_.push_back(assetsSkipped_[assetsDownloaded_.size()]);
    }
    if (assetsDownloaded_.size() < assetsToDownload_.size()) {
        Fetch(assetsToDownload_[assetsDownloaded_.size()]);
    } else {
        downloadCompleted_ = true;
    }
}

bool AssetHolder::CanSkip(size_t position) const {
    return position < assetsSkipped_.size() && assetsSkipped_[position] != kNoFileToSkip;
}

void AssetHolder::Fetch(const Asset& asset) {
    // First, because it waits for the last downloader's report to be over.
    setRemoteDownloader(engine::MakeRef<RemoteDownloader>(this));
    AdvanceProgress();
    checksum_ = asset.md5checksum;
    archivePath_ = engine::MakeRef<engine::String>(Files::GetFilePathInDocuments(asset.fileName));
    if (!HasRoomFor(RemoteDownloader::kLargestFile)) {
        Discard(archivePath_->text());
        downloadFailed_ = true;
        return;
    }
    // The download thread unpacks into it, and only the main thread can ask the shell for it.
    Files::CreateFolderInPath(folderPath_);
    downloader_->StartDownload(asset.url, archivePath_->text());
}

bool AssetHolder::HasRoomFor(int64_t bytes) const {
    const int64_t used = SizeOf(std::filesystem::path(folderPath_).parent_path());
    if (used + bytes <= kLargestDataFolder) return true;
    engine::LogFailure("No room for the assets of %s: the data folder holds %lld bytes",
                       folderName_.c_str(), static_cast<long long>(used));
    return false;
}

void AssetHolder::setRemoteDownloader(engine::Ref<RemoteDownloader> downloader) {
    if (downloader_) downloader_->setResponseDelegate(nullptr);
    downloader_ = std::move(downloader);
}

void AssetHolder::DownloadCompleted(const std::string& path) {
    failuresInARow_ = 0;
    const std::string digest = MD5::digestFile(path);
    engine::Log("hex_output %s", digest.c_str());
    if (digest == checksum_) {
        mismatchesInARow_ = 0;
        unpacked_ = Unpack(path);
        Report(notification::kArchiveArrived);
        return;
    }
    engine::LogFailure("%s does not match its checksum", path.c_str());
    Discard(path);
    RetryOrGiveUp(++mismatchesInARow_);
}

void AssetHolder::DownloadFailed(const std::string& path) {
    engine::LogFailure("Could not fetch %s", path.c_str());
    RetryOrGiveUp(++failuresInARow_);
}

void AssetHolder::RetryOrGiveUp(int setbacksInARow) {
    percentDone_ -= share_;  // The next attempt adds it again.
    if (setbacksInARow <= kRetries) {
        tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotificationAt(
            tolvane::RetryTime(setbacksInARow), notification::kArchiveFailed, archivePath_);
    } else {
        downloadFailed_ = true;
    }
}

void AssetHolder::Report(const char* notification) const {
    tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotification(notification,
                                                                                 archivePath_);
}

void AssetHolder::CompletedProcess(const std::string& path) {
    if (Installed(path, unpacked_)) StartProcess();
}

void AssetHolder::ExtractProcess() {
    if (downloadFailed_) return;

    for (Asset& asset : assetsToDownload_) {
        AdvanceProgress();
        const std::string path = Files::GetFilePathInDocuments(asset.fileName);
        if (!Files::FileExistAtPath(path)) {
            asset.fileVersion = 0;
        } else if (!Installed(path, Unpack(path))) {
            return;
        }
    }
    downloadCompleted_ = true;
}

bool AssetHolder::Unpack(const std::string& path) {
    Files::RemoveFromBackupFlag(path);
    if (!HasRoomFor(tolvane::ZipArchive::kLargestContent)) return false;
    folderChanged_ = true;
    return Files::ExtractFilesIn(path, folderPath_);
}

bool AssetHolder::Installed(const std::string& path, bool unpacked) {
    if (!unpacked) {
        engine::LogFailure("Could not unpack %s", path.c_str());
        Discard(path);
        downloadFailed_ = true;
        return false;
    }
    percentDone_ += share_ / archivesToFetch_;
    assetsDownloaded_.push_back(path);
    return true;
}

// Counts the archive before the next one as done. The shares are dealt out at the first.
void AssetHolder::AdvanceProgress() {
    percentDone_ += share_;
    if (archivesToFetch_ > 0) return;
    archivesToFetch_ = static_cast<int>(assetsToDownload_.size() - assetsDownloaded_.size());
    share_ = kWhole / (archivesToFetch_ + 1);
}

float AssetHolder::getProgerss() const {
    const float ofArchive = downloader_ ? downloader_->getProgress() : 0;
    // Between a failure and the next attempt the sum is a share short, and may be negative.
    return std::max(0.0f, percentDone_ + share_ * ofArchive / kWhole);
}

}  // namespace veltrano
