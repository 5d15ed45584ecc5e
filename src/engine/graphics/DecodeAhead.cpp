#include "engine/graphics/DecodeAhead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/graphics/ImageHeader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TexturePool.h"
#include "engine/system/Guarded.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Two workers keep up with any screen's art and leave the other cores to the frame and the mixer.
constexpr int kWorkers = 2;
// Art that is asked for but not yet shown: the largest screen and everything it may open.
constexpr size_t kMostWaitingBytes = size_t{160} << 20;
constexpr size_t kMostFiles = 256;
// What a frame hands to GL of the art that waits: a sheet takes a few frames.
constexpr size_t kUploadBytesPerFrame = size_t{2} << 20;

enum class Stage {
    Queued,
    Decoding,
    Ready,
    // Its texture is being filled a few rows a frame, and then waits.
    Uploading,
    Uploaded,
    // Taken, crowded out or unreadable: whoever needs it next reads it.
    Absent,
};

struct Entry {
    int asks = 0;
    Stage stage = Stage::Queued;
    std::optional<Image> image;
    // Of the file as the worker read it.
    FileStamp stamp;
    // Only the main thread makes, fills and lets go of it.
    Ref<Texture2D> texture;
    int rowsUploaded = 0;
    size_t bytes = 0;
};

// Everything here is held under the one mutex; the pixels pass between threads only through it.
class Decoder {
public:
    static Decoder& Shared() {
        static auto* decoder = new Decoder;
        return *decoder;
    }

    bool Ask(const std::string& path) {
        // A texture that the pool keeps of the file is taken back instead, and decoded again only
        // once it has gone. Asked here, outside the lock, since the pool lets go of what is stale.
        const bool kept = TexturePool::Holds(path);
        const std::optional<ImageHeader> header =
            kept || IsAsked(path) ? std::nullopt : ImageHeader::ReadOfFile(path);
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end() && entries_.size() >= kMostFiles) return false;
        Entry& entry = entries_[path];
        if (entry.asks++ > 0 || found != entries_.end()) return true;
        if (kept) {
            entry.stage = Stage::Absent;
        } else {
            Queue(path, header);
        }
        return true;
    }

    void Withdraw(const std::string& path) {
        Ref<Texture2D> texture;  // Let go of outside the lock, since a texture tells `Forget`.
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end() || --found->second.asks > 0) return;
        // A worker that is decoding it drops it when it is done.
        if (found->second.stage == Stage::Decoding) return;
        std::erase(queue_, path);
        texture = Free(found->second);
        entries_.erase(found);
    }

    std::optional<Image> Take(const std::string& path, FileStamp* stamp) {
        std::unique_lock lock(mutex_);
        // Looked up again after each wait, since the last ask may go meanwhile.
        auto found = entries_.find(path);
        while (found != entries_.end() && found->second.stage == Stage::Decoding) {
            changed_.wait(lock);
            found = entries_.find(path);
        }
        if (found == entries_.end()) return std::nullopt;
        Entry& entry = found->second;
        if (entry.stage == Stage::Queued) {
            // Sooner read by the frame than waited for.
            std::erase(queue_, path);
            Free(entry);
        }
        if (entry.stage != Stage::Ready) return std::nullopt;
        if (stamp) *stamp = entry.stamp;
        Image image = std::move(*entry.image);
        Free(entry);
        return image;
    }

    Ref<Texture2D> TakeTexture(const std::string& path) {
        std::unique_lock lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end()) return nullptr;
        Entry& entry = found->second;
        if (entry.stage == Stage::Uploading) FillRows(entry, entry.image->height());
        if (entry.stage != Stage::Uploaded) return nullptr;
        return Free(entry);
    }

    void UploadSome() {
        const std::lock_guard lock(mutex_);
        size_t budget = kUploadBytesPerFrame;
        while (budget > 0) {
            Entry* entry = NextToUpload();
            if (!entry) return;
            const size_t rowBytes = entry->image->width() * entry->image->bytesPerPixel();
            const int rows = static_cast<int>(std::max<size_t>(budget / rowBytes, 1));
            budget -= std::min(budget, FillRows(*entry, rows) * rowBytes);
        }
    }

    void Forget(const std::string& path) {
        if (ProgressOf(path) != DecodeAhead::Progress::Missed) return;
        const std::optional<ImageHeader> header = ImageHeader::ReadOfFile(path);
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found != entries_.end() && found->second.stage == Stage::Absent) Queue(path, header);
    }

    DecodeAhead::Progress ProgressOf(const std::string& path) {
        using enum DecodeAhead::Progress;
        const std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found == entries_.end()) return Unasked;
        switch (found->second.stage) {
            case Stage::Uploaded: return Filled;
            case Stage::Absent: return Missed;
            default: return Coming;
        }
    }

    bool IsBusy() {
        const std::lock_guard lock(mutex_);
        return Busy();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !Busy(); });
    }

    size_t WaitingBytes() {
        const std::lock_guard lock(mutex_);
        return waitingBytes_;
    }

    size_t AskedCount() {
        const std::lock_guard lock(mutex_);
        return entries_.size();
    }

private:
    bool Busy() const { return !queue_.empty() || decoding_ > 0; }

    bool IsAsked(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return entries_.contains(path);
    }

    // What waits is counted from the moment it is queued, as large as its header says, so that
    // which files fit within the bound follows from the asks alone, never from the workers' pace.
    void Queue(const std::string& path, const std::optional<ImageHeader>& header) {
        Entry& entry = entries_[path];
        entry.stage = Stage::Absent;
        // The frame that needs one of these reads it, and reports what is wrong with it.
        if (!header || !header->FitsInATexture()) return;
        if (waitingBytes_ + header->DecodedBytes() > kMostWaitingBytes) return;
        // Without a worker nothing would ever leave the queue: the frames read it themselves.
        if (!StartWorkers()) return;
        entry.bytes = header->DecodedBytes();
        waitingBytes_ += entry.bytes;
        entry.stage = Stage::Queued;
        queue_.push_back(path);
        work_.notify_one();
    }

    // Returns the texture, for the caller to let go of or to use.
    Ref<Texture2D> Free(Entry& entry) {
        waitingBytes_ -= std::exchange(entry.bytes, 0);
        entry.image.reset();
        entry.stage = Stage::Absent;
        return std::move(entry.texture);
    }

    Entry* NextToUpload() {
        const auto at = [&](Stage stage) {
            return std::ranges::find_if(entries_,
                                        [&](auto& item) { return item.second.stage == stage; });
        };
        auto next = at(Stage::Uploading);
        if (next != entries_.end()) return &next->second;
        next = at(Stage::Ready);
        if (next == entries_.end()) return nullptr;
        Entry& entry = next->second;
        entry.texture = Texture2D::ToBeFilled(*entry.image, next->first, entry.stamp);
        // The frame that needs it then reads it, and reports why it cannot be shown.
        if (!entry.texture) Free(entry);
        entry.stage = entry.texture ? Stage::Uploading : Stage::Absent;
        entry.rowsUploaded = 0;
        return entry.texture ? &entry : NextToUpload();
    }

    // Returns how many rows it filled.
    size_t FillRows(Entry& entry, int rows) {
        const Image& image = *entry.image;
        rows = std::min(rows, image.height() - entry.rowsUploaded);
        entry.texture->FillRows(image, entry.rowsUploaded, rows);
        entry.rowsUploaded += rows;
        if (entry.rowsUploaded == image.height()) {
            entry.image.reset();
            entry.stage = Stage::Uploaded;
        }
        return rows;
    }

    // Whether any worker runs.
    bool StartWorkers() {
        if (std::exchange(started_, true)) return workers_ > 0;
        try {
            for (; workers_ < kWorkers; ++workers_) std::thread([this] { Work(); }).detach();
        } catch (const std::system_error& error) {
            // The frames then decode what they need themselves.
            LogFailure("Cannot start a decoding thread: %s", error.what());
        }
        return workers_ > 0;
    }

    [[noreturn]] void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            work_.wait(lock, [&] { return !queue_.empty(); });
            const std::string path = std::move(queue_.front());
            queue_.pop_front();
            entries_[path].stage = Stage::Decoding;
            ++decoding_;
            lock.unlock();
            // Before reading, so that a file changed meanwhile is not taken for this one.
            const FileStamp stamp = FileUtils::StampOf(path);
            std::optional<Image> image = Decode(path);
            lock.lock();
            --decoding_;
            Finish(path, std::move(image), stamp);
            changed_.notify_all();
        }
    }

    // Quietly: a file that cannot be read is reported by whoever then needs it.
    static std::optional<Image> Decode(const std::string& path) {
        std::optional<Image> image;
        Guarded("decoding an image", [&] {
            if (const std::optional<std::string> file = FileUtils::ReadFile(path)) {
                image = Image::Decode(*file);
            }
        });
        return image;
    }

    void Finish(const std::string& path, std::optional<Image> image, const FileStamp& stamp) {
        const auto found = entries_.find(path);
        Entry& entry = found->second;
        if (entry.asks == 0) {
            Free(entry);
            entries_.erase(found);
        } else if (image) {
            entry.image = std::move(image);
            entry.stamp = stamp;
            entry.stage = Stage::Ready;
        } else {
            Free(entry);
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable changed_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> queue_;
    size_t waitingBytes_ = 0;
    int decoding_ = 0;
    bool started_ = false;
    int workers_ = 0;
};

}  // namespace

DecodeAhead::Ask::Ask(std::string path) : path_(std::move(path)) {
    if (!Decoder::Shared().Ask(path_)) path_.clear();
}

DecodeAhead::Ask& DecodeAhead::Ask::operator=(Ask&& other) noexcept {
    if (this != &other) {
        Withdraw();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

void DecodeAhead::Ask::Withdraw() {
    if (!path_.empty()) Decoder::Shared().Withdraw(std::exchange(path_, {}));
}

std::optional<Image> DecodeAhead::Take(const std::string& path, FileStamp* stamp) {
    return Decoder::Shared().Take(path, stamp);
}

Ref<Texture2D> DecodeAhead::TakeTexture(const std::string& path) {
    return Decoder::Shared().TakeTexture(path);
}

void DecodeAhead::UploadSome() { Decoder::Shared().UploadSome(); }

void DecodeAhead::Forget(const std::string& path) { Decoder::Shared().Forget(path); }

DecodeAhead::Progress DecodeAhead::ProgressOf(const std::string& path) {
    return Decoder::Shared().ProgressOf(path);
}

bool DecodeAhead::IsBusy() { return Decoder::Shared().IsBusy(); }

void DecodeAhead::WaitUntilIdle() { Decoder::Shared().WaitUntilIdle(); }

size_t DecodeAhead::WaitingBytes() { return Decoder::Shared().WaitingBytes(); }

size_t DecodeAhead::AskedCount() { return Decoder::Shared().AskedCount(); }

}  // namespace engine
