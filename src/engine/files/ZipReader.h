#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A cursor over the entries of a zip archive, for one thread at a time.
class ZipReader {
public:
    // Where an entry is listed, for coming back to it without a search.
    struct Position {
        uint64_t offset = 0;
        uint64_t index = 0;
    };
    // Takes the next piece of an entry and says whether to go on.
    using Consumer = std::function<bool(std::string_view piece)>;

    ZipReader() = default;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader() { Close(); }

    bool Open(const std::string& path);
    // True also when nothing was open.
    bool Close();
    uint64_t EntryCount() const;

    bool GoToFirstEntry();
    bool GoToNextEntry();
    bool GoTo(Position position);

    // These are about the entry at the cursor.
    Position EntryPosition() const;
    std::optional<std::string> EntryName() const;
    bool OpenEntry();
    // Reads the opened entry to its end and closes it. False when it is damaged, its checksum is
    // wrong, or the consumer gives up.
    bool ReadEntry(const Consumer& consume);

private:
    void* archive_ = nullptr;
};

}  // namespace engine
