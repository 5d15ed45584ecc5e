#include "slotengine/download/AssetHolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Notifications.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "engine/system/Thread.h"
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

bool HasRoomIn(const std::string& folderPath, const std::string& folderName, int64_t bytes) {
    const int64_t used = SizeOf(std::filesystem::path(folderPath).parent_path());
    if (used + bytes <= kLargestDataFolder) return true;
    engine::LogFailure("No room for the assets of %s: the data folder holds %lld bytes",
                       folderName.c_str(), static_cast<long long>(used));
    return false;
}

}  // namespace

// What a thread of its own unpacks for `ExtractProcess`, and hands back by a notification: the
// thread writes the outcomes, and only the main thread reads them, once it has heard of them.
struct AssetHolder::Unpacking : engine::Object {
    Paths archives;              // By asset, its archive in the documents folder, or "" for none.
    std::vector<bool> unpacked;  // By asset, as far as the first archive that failed.
    std::atomic<bool> began = false;
};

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
    observations_.Add(notification::kArchivesUnpacked, [this](engine::Object* data) {
        if (data && data == unpacking_.get()) CountUnpacked();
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
    return HasRoomIn(folderPath_, folderName_, bytes);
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

    unpacking_ = engine::MakeRef<Unpacking>();
    bool any = false;
    for (Asset& asset : assetsToDownload_) {
        const std::string path = Files::GetFilePathInDocuments(asset.fileName);
        const bool present = Files::FileExistAtPath(path);
        if (!present) asset.fileVersion = 0;
        unpacking_->archives.push_back(present ? path : "");
        any = any || present;
    }
    if (!any) return CountUnpacked();

    // The thread unpacks into it, and only the main thread can ask the shell for it.
    Files::CreateFolderInPath(folderPath_);
    auto work = [unpacking = unpacking_, folderPath = folderPath_, folderName = folderName_] {
        for (const std::string& path : unpacking->archives) {
            const bool unpacked =
                path.empty() || Unpack(path, folderPath, folderName, unpacking->began);
            unpacking->unpacked.push_back(unpacked);
            if (!unpacked) break;
        }
        tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotification(
            notification::kArchivesUnpacked, unpacking);
    };
    if (!engine::Thread::Detach(work)) downloadFailed_ = true;
}

void AssetHolder::CountUnpacked() {
    const Unpacking& unpacking = *unpacking_;
    for (size_t position = 0; position < unpacking.archives.size(); ++position) {
        AdvanceProgress();
        const std::string& path = unpacking.archives[position];
        if (path.empty()) continue;
        const bool unpacked = position < unpacking.unpacked.size() && unpacking.unpacked[position];
        if (!Installed(path, unpacked)) return;
    }
    downloadCompleted_ = true;
}

bool AssetHolder::Unpack(const std::string& path, const std::string& folderPath,
                         const std::string& folderName, std::atomic<bool>& began) {
    Files::RemoveFromBackupFlag(path);
    if (!HasRoomIn(folderPath, folderName, tolvane::ZipArchive::kLargestContent)) return false;
    began = true;
    return Files::ExtractFilesIn(path, folderPath);
}

bool AssetHolder::Unpack(const std::string& path) {
    return Unpack(path, folderPath_, folderName_, folderChanged_);
}

bool AssetHolder::getFolderChanged() const {
    return folderChanged_ || (unpacking_ && unpacking_->began);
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
