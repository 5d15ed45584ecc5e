#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/Image.h"

namespace engine {

class Texture2D;

// Reads and decodes image files on worker threads before the game needs them, and fills their
// textures a few rows a frame, so that the frame that shows one has nothing left to do. What is
// made waits for `TakeTexture` or `Take` while somebody still asks for it, within a bound on
// memory; the rest is freed.
//
// Whether an image was decoded ahead or not, `Take` and a decoding of one's own give the same
// pixels: how fast the workers are changes when the work is done, never what the game does.
class DecodeAhead {
public:
    // One ask for one file, made on the main thread and withdrawn when it dies: what has not been
    // taken by then is freed, also when it is still being decoded.
    class Ask {
    public:
        Ask() = default;
        explicit Ask(std::string path);
        Ask(Ask&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
        Ask& operator=(Ask&& other) noexcept;
        ~Ask() { Withdraw(); }

        const std::string& path() const { return path_; }

    private:
        void Withdraw();

        std::string path_;
    };

    // The decoded file when it was asked for: waits while a worker decodes it, and gives nothing
    // when nobody asked, when it is still queued, or when it cannot be read; the caller then reads
    // it itself, and reports what is wrong with it. `stamp`, when given, is told the file's as the
    // worker read it. Main thread.
    static std::optional<Image> Take(const std::string& path, FileStamp* stamp = nullptr);
    // Its texture, when a frame has filled one. Main thread.
    static Ref<Texture2D> TakeTexture(const std::string& path);
    // Hands some of what waits to GL, a bounded amount: once a frame, on the main thread.
    static void UploadSome();
    // A texture made from the file has gone: while it is still asked for, it is decoded again for
    // the next time.
    static void Forget(const std::string& path);

    // How far an asked file has come, for a frame that would sooner wait for it than decode it.
    enum class Progress {
        Unasked,
        // Queued, being decoded, or its texture being filled.
        Coming,
        // Its texture waits to be taken.
        Filled,
        // Taken already, crowded out, or unreadable: whoever needs it reads it.
        Missed,
    };
    static Progress ProgressOf(const std::string& path);

    // Whether any file is queued or being decoded.
    static bool IsBusy();
    static void WaitUntilIdle();
    // Of the decoded images and textures that wait to be taken.
    static size_t WaitingBytes();
    // Files asked for, by however many.
    static size_t AskedCount();
};

}  // namespace engine
