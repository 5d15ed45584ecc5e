/*
 * Fetches one URL into a file with libcurl on a detached thread, appending to what an earlier
 * attempt left there. Each transfer opens the file, sets up a fresh handle, runs it, closes the
 * file and only then judges the result, so the delegate finds the file closed. Libcurl calls back
 * on the same thread to write pieces, to work out the progress and to apply a pause that other
 * threads merely ask for through an atomic flag.
 */
#include "slotengine/download/RemoteDownloader.h"

#include "engine/system/Log.h"
#include "engine/system/Thread.h"
#include "framework/transport/CurlHandle.h"

namespace veltrano {
namespace {

constexpr long kTimeOutSeconds = 600;
constexpr long kLowSpeedBytesPerSecond = 1000;
constexpr long kLowSpeedSeconds = 0;

constexpr long kPartialContent = 206;
constexpr long kRangeNotSatisfiable = 416;

// Headers and payload come through here too and are dropped. The text has no terminating null,
// hence the explicit length.
int LogRemark(CURL*, curl_infotype type, char* text, size_t length, void*) {
    if (type == CURLINFO_TEXT) engine::Log("%.*s", static_cast<int>(length), text);
    return 0;
}

}  // namespace

RemoteDownloader::RemoteDownloader(RemoteDownloaderResponse* delegate) : delegate_(delegate) {}

RemoteDownloader::~RemoteDownloader() = default;

void RemoteDownloader::StartDownload(std::string url, std::string path) {
    url_ = std::move(url);
    path_ = std::move(path);
    const auto work = [self = engine::Ref(this)] { self->DownloadAssetFromURL(); };
    // When no thread starts, the failure is reported on the caller's thread, before this method
    // returns.
    if (!engine::Thread::Detach(work)) Report(false);
}

void RemoteDownloader::DownloadAssetFromURL() {
    Outcome outcome = Transfer();
    if (outcome == Outcome::CannotResume) {
        // With the file gone, the second transfer asks for everything from byte 0. There is no
        // third: another refusal to resume is reported as a failure.
        std::remove(path_.c_str());
        outcome = Transfer();
    }
    if (outcome == Outcome::TooLarge) std::remove(path_.c_str());
    engine::Log("retval [%d]\n", static_cast<int>(outcome));
    Report(outcome == Outcome::Arrived);
}

RemoteDownloader::Outcome RemoteDownloader::Transfer() {
    if (!OpenFile()) return Outcome::Failed;

    Configure();
    // `Judge` still reads the handle, so it is released only after that.
    const CURLcode code = transfer_->Perform();
    Flush();
    const Outcome outcome = Judge(code);
    transfer_.reset();
    return outcome;
}

bool RemoteDownloader::OpenFile() {
    const engine::Lock lock(fileMutex_);
    file_.reset(std::fopen(path_.c_str(), "ab"));
    if (!file_) {
        engine::LogFailure("Cannot write %s", path_.c_str());
        return false;
    }
    // Where an append stream stands right after opening is up to the C library, so the offset is
    // read only after seeking to the end.
    std::fseek(file_.get(), 0, SEEK_END);
    resumeOffset_ = std::ftell(file_.get());
    // Equality counts as well: a file of exactly 24 MiB would leave an allowance of 0, which
    // libcurl takes for no limit. Opening with "wb" empties the file.
    if (resumeOffset_ >= kLargestFile) {
        file_.reset(std::fopen(path_.c_str(), "wb"));
        resumeOffset_ = 0;
        if (!file_) return false;
    }
    engine::Log("st.st_size:[%lld]\n", static_cast<long long>(resumeOffset_));
    return true;
}

void RemoteDownloader::Flush() {
    const engine::Lock lock(fileMutex_);
    file_.reset();
}

void RemoteDownloader::Configure() {
    engine::Log("urllog : %s", url_.c_str());
    transfer_ = std::make_unique<tolvane::CurlHandle>();
    // A second transfer gets a new, unpaused handle, so these start over; `pauseWanted_` stays,
    // and a requested pause carries over.
    paused_ = grewTooLarge_ = false;
    received_ = 0;
    transfer_->SetUrl(url_);
    // Without this, the body of a 404 page would be written into the archive and pass as an
    // arrival.
    transfer_->Set(CURLOPT_FAILONERROR, 1L);
    transfer_->Set(CURLOPT_WRITEFUNCTION, OnPiece);
    transfer_->Set(CURLOPT_WRITEDATA, this);
    // Progress callbacks are off by default, and `ApplyPause` depends on them as much as the
    // percentage does.
    transfer_->Set(CURLOPT_NOPROGRESS, 0L);
    transfer_->Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
    transfer_->Set(CURLOPT_XFERINFODATA, this);
    transfer_->Set(CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    transfer_->Set(CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    transfer_->Set(CURLOPT_RESUME_FROM_LARGE, curl_off_t{resumeOffset_});
    // Refuses an announced length at once; one that is not announced is counted as it comes.
    transfer_->Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{kLargestFile - resumeOffset_});
    transfer_->Set(CURLOPT_TIMEOUT, kTimeOutSeconds);
    transfer_->Set(CURLOPT_DEBUGFUNCTION, LogRemark);
    transfer_->Set(CURLOPT_VERBOSE, 1L);
}

RemoteDownloader::Outcome RemoteDownloader::Judge(int code) const {
    const auto length = transfer_->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const long status = transfer_->Info<long>(CURLINFO_RESPONSE_CODE);
    engine::Log("curl_retval:[%d]\n", code);
    engine::Log("CURLINFO_CONTENT_LENGTH_DOWNLOAD:%f\n", static_cast<double>(length));
    engine::Log("CURLINFO_RESPONSE_CODE:%ld\n", status);

    if (code == CURLE_OK) {
        engine::Log("our work here is done ;)");
        return Outcome::Arrived;
    }
    if (code == CURLE_RANGE_ERROR) return Outcome::CannotResume;
    // Growing too large surfaces as a plain write error, the same as a full disk; only the flag
    // tells them apart.
    if (code == CURLE_FILESIZE_EXCEEDED || grewTooLarge_) {
        engine::LogFailure("Refused %s: it %s more than the largest archive", url_.c_str(),
                           grewTooLarge_ ? "grew to" : "announced");
        return Outcome::TooLarge;
    }

    engine::Log("ouch! you might want to handle this & others");
    // Resuming did not work out, so the next attempt starts from the beginning.
    if (status == kPartialContent || status == kRangeNotSatisfiable) std::remove(path_.c_str());
    return Outcome::Failed;
}

size_t RemoteDownloader::OnPiece(char* data, size_t size, size_t count, void* downloader) {
    auto& self = *static_cast<RemoteDownloader*>(downloader);
    const auto length = static_cast<int64_t>(size * count);
    self.received_ += length;
    // Checked before writing, so the file never passes the limit: with 20 MiB on disk, 4 MiB more
    // are accepted and the piece that exceeds them is refused whole.
    self.grewTooLarge_ = self.received_ > kLargestFile - self.resumeOffset_;
    if (self.grewTooLarge_) return CURL_WRITEFUNC_ERROR;

    const engine::Lock lock(self.fileMutex_);
    // Any count other than the piece's length makes libcurl abort, so a closed file ends the
    // transfer with 0.
    return self.file_ ? std::fwrite(data, 1, size * count, self.file_.get()) : 0;
}

int RemoteDownloader::OnProgress(void* downloader, int64_t total, int64_t received, int64_t,
                                 int64_t) {
    auto& self = *static_cast<RemoteDownloader*>(downloader);
    // Libcurl counts only this transfer's bytes. With 6 MB on disk, 3 of 18 MB received gives 9 /
    // 24, or 37.5 percent. While the total is unknown, the last value stands.
    if (total != 0 && received != 0) {
        const double offset = self.resumeOffset_;
        self.progress_ = static_cast<float>((offset + received) / (offset + total) * 100);
    }
    self.ApplyPause();
    return 0;
}

// Only the transfer's own thread may pause it. Progress is reported during a pause as well.
void RemoteDownloader::ApplyPause() {
    if (paused_ == pauseWanted_) return;
    paused_ = !paused_;
    curl_easy_pause(transfer_->get(), paused_ ? CURLPAUSE_ALL : CURLPAUSE_CONT);
}

void RemoteDownloader::Report(bool arrived) {
    // Held throughout the call, which is what makes `setResponseDelegate` wait for a report in
    // progress; a delegate cleared before this point hears nothing.
    const engine::Lock lock(delegateMutex_);
    if (!delegate_) return;
    arrived ? delegate_->DownloadCompleted(path_) : delegate_->DownloadFailed(path_);
}

RemoteDownloaderResponse* RemoteDownloader::getResponseDelegate() const {
    const engine::Lock lock(delegateMutex_);
    return delegate_;
}

void RemoteDownloader::setResponseDelegate(RemoteDownloaderResponse* delegate) {
    const engine::Lock lock(delegateMutex_);
    delegate_ = delegate;
}

}  // namespace veltrano
