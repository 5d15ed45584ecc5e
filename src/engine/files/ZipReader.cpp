/*
 * Walks the entries of a zip archive through minizip, which holds the cursor itself. After `Open`,
 * the cursor is placed by one of the `GoTo` methods; `OpenEntry` must then succeed before
 * `ReadEntry`, which streams the content in pieces and closes the entry again.
 */
#include "engine/files/ZipReader.h"

#include <unzip.h>

#include <utility>

// minizip refuses a null archive with an error code, so a reader that is not open simply fails.
namespace engine {

bool ZipReader::Open(const std::string& path) {
    Close();
    archive_ = unzOpen64(path.c_str());
    return archive_ != nullptr;
}

bool ZipReader::Close() {
    // The handle is cleared as it is closed, so a second call, such as the destructor's, finds
    // nothing to do.
    return !archive_ || unzClose(std::exchange(archive_, nullptr)) == UNZ_OK;
}

uint64_t ZipReader::EntryCount() const {
    unz_global_info64 info{};
    return unzGetGlobalInfo64(archive_, &info) == UNZ_OK ? info.number_entry : 0;
}

bool ZipReader::GoToFirstEntry() { return unzGoToFirstFile(archive_) == UNZ_OK; }

bool ZipReader::GoToNextEntry() { return unzGoToNextFile(archive_) == UNZ_OK; }

bool ZipReader::GoTo(Position position) {
    const unz64_file_pos place{position.offset, position.index};
    return unzGoToFilePos64(archive_, &place) == UNZ_OK;
}

ZipReader::Position ZipReader::EntryPosition() const {
    unz64_file_pos place{};
    unzGetFilePos64(archive_, &place);
    return {place.pos_in_zip_directory, place.num_of_file};
}

std::optional<std::string> ZipReader::EntryName() const {
    unz_file_info64 info{};
    const auto describe = [&](char* name, size_t size) {
        return unzGetCurrentFileInfo64(archive_, &info, name, size, nullptr, 0, nullptr, 0) ==
               UNZ_OK;
    };
    if (!describe(nullptr, 0)) return std::nullopt;
    // The first call only learns the length; the second fills exactly that many bytes, without a
    // terminator.
    std::string name(info.size_filename, '\0');
    if (!describe(name.data(), name.size())) return std::nullopt;
    return name;
}

bool ZipReader::OpenEntry() { return unzOpenCurrentFile(archive_) == UNZ_OK; }

bool ZipReader::ReadEntry(const Consumer& consume) {
    char buffer[4096];
    int size = 0;
    do {
        // An empty entry ends here at once with size 0, and the consumer is never called.
        size = unzReadCurrentFile(archive_, buffer, sizeof buffer);
    } while (size > 0 && consume({buffer, static_cast<size_t>(size)}));

    // The checksum is compared on closing, but only of an entry that had the promised length.
    const bool whole = size == 0 && unzeof(archive_) == 1;
    // Closing comes first in the condition, so that it happens also when the entry was not read
    // whole.
    return unzCloseCurrentFile(archive_) == UNZ_OK && whole;
}

}  // namespace engine
