#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/system/Mutex.h"

namespace tolvane {
class CurlHandle;
}

namespace veltrano {

// Hears, on the download's thread, how a download ended.
class RemoteDownloaderResponse {
public:
    virtual void DownloadCompleted(const std::string& path) = 0;
    virtual void DownloadFailed(const std::string& path) = 0;

protected:
    ~RemoteDownloaderResponse() = default;
};

// One attempt to fetch a URL into a file, on a thread of its own that keeps the downloader alive.
// It goes on from the bytes that the file already has. A file that would grow past the largest
// archive fails, and is removed: the largest that the game ships has a few megabytes.
class RemoteDownloader : public engine::Object {
public:
    static constexpr int64_t kLargestFile = int64_t{24} << 20;

    explicit RemoteDownloader(RemoteDownloaderResponse* delegate);
    ~RemoteDownloader() override;

    void StartDownload(std::string url, std::string path);
    void PauseDownload() { pauseWanted_ = true; }
    void ResumeDownload() { pauseWanted_ = false; }
    // Closes the file; a transfer that has more to write then fails.
    void Flush();

    // What was on disk when the transfer began.
    int64_t getFileSize() const { return resumeOffset_; }
    void setFileSize(int64_t size) { resumeOffset_ = size; }
    // In percent of the whole file.
    float getProgress() const { return progress_; }
    void setProgress(float percent) { progress_ = percent; }
    // The path and the URL must not change once the download has started.
    const std::string& getFilePath() const { return path_; }
    void setFilePath(std::string path) { path_ = std::move(path); }
    const std::string& getFileURL() const { return url_; }
    void setFileURL(std::string url) { url_ = std::move(url); }

    RemoteDownloaderResponse* getResponseDelegate() const;
    // Waits for a report that is under way, so the old delegate is free to go afterwards.
    void setResponseDelegate(RemoteDownloaderResponse* delegate);

private:
    enum class Outcome { Arrived, Failed, CannotResume, TooLarge };

    static size_t OnPiece(char* data, size_t size, size_t count, void* downloader);
    static int OnProgress(void* downloader, int64_t total, int64_t received, int64_t, int64_t);

    void DownloadAssetFromURL();
    Outcome Transfer();
    bool OpenFile();
    void Configure();
    Outcome Judge(int code) const;
    void ApplyPause();
    void Report(bool arrived);

    std::string url_;
    std::string path_;
    std::atomic<int64_t> resumeOffset_ = 0;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> pauseWanted_ = false;

    // These are the download thread's own.
    std::unique_ptr<tolvane::CurlHandle> transfer_;
    bool paused_ = false;
    int64_t received_ = 0;
    bool grewTooLarge_ = false;

    engine::Mutex fileMutex_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, std::fclose};

    mutable engine::Mutex delegateMutex_;
    RemoteDownloaderResponse* delegate_;
};

}  // namespace veltrano
