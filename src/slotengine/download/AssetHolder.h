#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "framework/services/Observations.h"
#include "slotengine/download/Asset.h"
#include "slotengine/download/RemoteDownloader.h"

namespace veltrano {

// One job: fetches, checks and unpacks the archives of one asset folder, one after the other. An
// archive that fails is fetched again by itself after a wait that grows with each setback in a row,
// and none is fetched or unpacked where the data folder has no room left for the most it may hold.
// The downloader's two reports come on its thread, which also unpacks an archive that arrived
// whole, so that no frame waits for it; everything else belongs to the main thread.
class AssetHolder : public engine::Object, public RemoteDownloaderResponse {
public:
    using Paths = std::vector<std::string>;

    // In the skip list, stands for an archive that has to be fetched.
    static constexpr char kNoFileToSkip[] = "NO_FILE_TO_SKIP";

    // A job whose folder or archive names are not plain file names has failed from the start.
    AssetHolder(std::string folderName, AssetList assets);
    ~AssetHolder() override;

    // Fills the skip list from the folder's installed versions, which may be null.
    void CheckVersionProcess(const engine::Array* installedVersions);
    // `MustDownload` or `UpToDate`.
    DownloadStatus CheckForDownloadStatus();
    // Starts fetching the first archive that is neither current nor done, or completes the job.
    void StartProcess();
    // Unpacks the archives that are in the documents folder already, current or not, on a thread
    // of its own; the frame that hears of it only counts them, and the job then completes or
    // fails. A job with no archive to unpack completes at once.
    void ExtractProcess();
    // In percent.
    float getProgerss() const;

    void DownloadCompleted(const std::string& path) override;
    void DownloadFailed(const std::string& path) override;

    const std::string& getFolderName() const { return folderName_; }
    void setFolderName(std::string name) { folderName_ = std::move(name); }
    const std::string& getFolderPath() const { return folderPath_; }
    void setFolderPath(std::string path) { folderPath_ = std::move(path); }
    const std::string& getCurrentMD5Checksum() const { return checksum_; }
    void setCurrentMD5Checksum(std::string checksum) { checksum_ = std::move(checksum); }
    RemoteDownloader* getRemoteDownloader() const { return downloader_.get(); }
    // The downloader that is replaced reports to nobody from then on.
    void setRemoteDownloader(engine::Ref<RemoteDownloader> downloader);
    const AssetList& getAssetsToDownload() const { return assetsToDownload_; }
    void setAssetsToDownload(AssetList assets) { assetsToDownload_ = std::move(assets); }
    const Paths& getAssetsDownloaded() const { return assetsDownloaded_; }
    void setAssetsDownloaded(Paths paths) { assetsDownloaded_ = std::move(paths); }
    const Paths& getAssetsSkipped() const { return assetsSkipped_; }
    void setAssetsSkipped(Paths paths) { assetsSkipped_ = std::move(paths); }
    bool getDownloadCompleted() const { return downloadCompleted_; }
    void setDownloadCompleted(bool completed) { downloadCompleted_ = completed; }
    bool getDownloadFailed() const { return downloadFailed_; }
    void setDownloadFailed(bool failed) { downloadFailed_ = failed; }
    // Whether an archive has been unpacked into the folder, or begun to be.
    bool getFolderChanged() const;

private:
    bool HasPlainNames() const;
    bool CanSkip(size_t position) const;
    void Fetch(const Asset& asset);
    bool HasRoomFor(int64_t bytes) const;
    void RetryOrGiveUp(int setbacksInARow);
    void Report(const char* notification) const;

    void CompletedProcess(const std::string& path);
    void RestartProcess() { StartProcess(); }
    void AdvanceProgress();
    struct Unpacking;
    // On any thread: writes the archive into the folder, if there is room for it, and raises
    // `began` before it writes.
    static bool Unpack(const std::string& path, const std::string& folderPath,
                       const std::string& folderName, std::atomic<bool>& began);
    bool Unpack(const std::string& path);
    // On the main thread, once `ExtractProcess`'s thread has handed its outcomes over.
    void CountUnpacked();
    // On the main thread: counts an archive that was unpacked, or fails the job.
    bool Installed(const std::string& path, bool unpacked);

    std::string folderName_;
    std::string folderPath_;
    AssetList assetsToDownload_;
    Paths assetsDownloaded_;
    Paths assetsSkipped_;  // By position: the path of a current archive, or `kNoFileToSkip`.

    engine::Ref<RemoteDownloader> downloader_;
    std::string checksum_;
    // The data of this attempt's report, by which it is told from those of other jobs.
    engine::Ref<engine::String> archivePath_;

    // Each fetch is one share of the progress, and all the unpacking together is one more.
    int archivesToFetch_ = 0;
    int share_ = 0;
    std::atomic<int> percentDone_ = 0;

    std::atomic<int> failuresInARow_ = 0;
    std::atomic<int> mismatchesInARow_ = 0;
    bool downloadCompleted_ = false;
    std::atomic<bool> folderChanged_ = false;
    // Of the archive that the download thread reported last.
    std::atomic<bool> unpacked_ = false;
    std::atomic<bool> downloadFailed_ = false;
    // What `ExtractProcess` unpacks; its thread hands it back.
    engine::Ref<Unpacking> unpacking_;

    tolvane::Observations observations_;
};

}  // namespace veltrano
