/*
 * Reads files from two places, chosen by whether the path starts with "/": the disk, or the zip
 * package once the path has its folder prefix. The package side holds an index from entry names to
 * positions and a stack of idle cursors, both under one mutex, while the reading itself runs
 * outside it. Opening a package replaces the index and raises a number, by which cursors of the
 * former package are told apart and dropped. Writing goes to the disk only, through a draft that
 * is then renamed.
 */
#include "engine/files/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <memory>
#include <ratio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/files/ZipReader.h"
#include "engine/system/Log.h"
#include "engine/system/Mutex.h"

namespace engine {
namespace {

constexpr char kResourceFolder[] = "assets/";

// The application package stays open, with its entries indexed, so that a read needs no search.
// Reads that overlap each take a cursor of their own, so that a frame never waits for a worker's
// read; a cursor is kept for the next read once its own is done.
class Package {
public:
    void Open(const std::string& path) {
        ZipReader reader;
        const bool opened = reader.Open(path);
        if (!opened) LogFailure("Cannot open the application package %s", path.c_str());
        // Stays empty when the package cannot be opened, so that every later lookup misses.
        std::unordered_map<std::string, ZipReader::Position> entries;
        for (bool more = opened && reader.GoToFirstEntry(); more; more = reader.GoToNextEntry()) {
            if (auto name = reader.EntryName()) entries.emplace(*name, reader.EntryPosition());
        }
        std::vector<std::unique_ptr<Cursor>> stale;  // Closed once the lock is let go.
        const Lock lock(mutex_);
        path_ = path;
        entries_ = std::move(entries);
        // A cursor that is out on a read now still carries the former number, say 1 against 2, so
        // `Read` will not put it back among the idle ones.
        ++opening_;
        stale.swap(idle_);
    }

    std::string Path() {
        const Lock lock(mutex_);
        return path_;
    }

    bool Contains(const std::string& name) {
        const Lock lock(mutex_);
        return entries_.contains(name);
    }

    // The position and the cursor are taken under one lock, so both belong to the same package
    // even if another is opened during the read. Null for a missing entry, and with a log line for
    // a damaged one.
    std::optional<std::string> Read(const std::string& name,
                                    size_t most = std::numeric_limits<size_t>::max()) {
        ZipReader::Position position;
        std::unique_ptr<Cursor> cursor;
        {
            const Lock lock(mutex_);
            const auto entry = entries_.find(name);
            if (entry == entries_.end()) return std::nullopt;
            position = entry->second;
            cursor = TakeCursor();
        }
        std::optional<std::string> content = ReadAt(*cursor, position, most);
        if (!content) LogFailure("%s is damaged in the application package", name.c_str());
        // Declared after `cursor`, so it is let go first: a cursor that is not kept closes its
        // file outside the lock.
        const Lock lock(mutex_);
        if (cursor->opening == opening_) idle_.push_back(std::move(cursor));
        return content;
    }

private:
    struct Cursor {
        Cursor(uint64_t opening, std::string path) : opening(opening), path(std::move(path)) {}

        uint64_t opening;  // Of the package, which may have been opened anew since.
        std::string path;
        ZipReader reader;
        bool opened = false;
    };

    std::unique_ptr<Cursor> TakeCursor() {
        // The caller holds the mutex. A new cursor only notes the path here; `ReadAt` opens the
        // file later, outside the lock.
        if (idle_.empty()) return std::make_unique<Cursor>(opening_, path_);
        std::unique_ptr<Cursor> cursor = std::move(idle_.back());
        idle_.pop_back();
        return cursor;
    }

    static std::optional<std::string> ReadAt(Cursor& cursor, ZipReader::Position position,
                                             size_t most) {
        // A failed opening leaves this false, so a cursor that is kept tries again at its next
        // read.
        if (!cursor.opened) cursor.opened = cursor.reader.Open(cursor.path);
        ZipReader& reader = cursor.reader;
        std::string content;
        const auto append = [&](std::string_view piece) {
            // `content` never grows past `most`, so the subtraction cannot wrap. With `most` at 10
            // and two pieces of 8 bytes, the second adds 2, and the false result says that no more
            // is wanted.
            content += piece.substr(0, most - content.size());
            return content.size() < most;
        };
        // `ReadEntry` may also fail because `append` stopped it, so content that has reached
        // `most` counts as a success.
        if (reader.GoTo(position) && reader.OpenEntry() &&
            (reader.ReadEntry(append) || content.size() == most)) {
            return content;
        }
        return std::nullopt;
    }

    Mutex mutex_;
    std::string path_;
    std::unordered_map<std::string, ZipReader::Position> entries_;
    uint64_t opening_ = 0;
    std::vector<std::unique_ptr<Cursor>> idle_;
};

// Never destroyed, so a thread that still reads while the process exits finds it intact.
Package& ThePackage() {
    static auto* package = new Package;
    return *package;
}

bool IsPlainFile(const std::string& path) { return path.starts_with('/'); }

std::optional<std::string> ReadPlainFile(const std::string& path,
                                         size_t most = std::numeric_limits<size_t>::max()) {
    struct stat status {};
    // Folders and devices count as missing.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    const auto size = static_cast<std::streamsize>(std::min<size_t>(status.st_size, most));
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has become shorter since `stat` fails here instead of giving content padded with
    // zeros.
    if (!file.read(content.data(), size)) return std::nullopt;
    return content;
}

}  // namespace

void FileUtils::SetPackagePath(const std::string& path) { ThePackage().Open(path); }

std::string FileUtils::PackagePath() { return ThePackage().Path(); }

std::string FileUtils::FullPath(const std::string& path) {
    return IsPlainFile(path) || path.starts_with(kResourceFolder) ? path : kResourceFolder + path;
}

// True for a folder on the disk as well, although `ReadFile` gives null for it.
bool FileUtils::Exists(const std::string& path) {
    struct stat status {};
    return IsPlainFile(path) ? stat(path.c_str(), &status) == 0
                             : ThePackage().Contains(FullPath(path));
}

std::optional<std::string> FileUtils::ReadFile(const std::string& path) {
    return IsPlainFile(path) ? ReadPlainFile(path) : ThePackage().Read(FullPath(path));
}

std::optional<std::string> FileUtils::ReadStart(const std::string& path, size_t bytes) {
    return IsPlainFile(path) ? ReadPlainFile(path, bytes)
                             : ThePackage().Read(FullPath(path), bytes);
}

FileStamp FileUtils::StampOf(const std::string& path) {
    // Needed for resources: the package's own file is what gets stamped below, and it is there
    // even when the entry is not.
    if (!Exists(path)) return {};
    struct stat status {};
    if (stat((IsPlainFile(path) ? path : PackagePath()).c_str(), &status) != 0) return {};
    // Whole seconds become nanoseconds first: 2 s and 5 ns give 2000000005.
    return {.time = status.st_mtim.tv_sec * std::nano::den + status.st_mtim.tv_nsec,
            .size = status.st_size,
            .inode = status.st_ino};
}

// Does not look for the resource itself, so a missing one gets the package's time too, unlike in
// `StampOf`.
int64_t FileUtils::ModificationTime(const std::string& path) {
    struct stat status {};
    if (stat((IsPlainFile(path) ? path : PackagePath()).c_str(), &status) != 0) return 0;
    return status.st_mtim.tv_sec * std::nano::den + status.st_mtim.tv_nsec;
}

bool FileUtils::WriteFile(const std::string& path, std::string_view content) {
    // Next to the target, because `rename` replaces a file in one step only within one file
    // system.
    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closed before the check, since buffered bytes may fail to be written only at this point.
    file.close();
    if (file && std::rename(draft.c_str(), path.c_str()) == 0) return true;

    std::remove(draft.c_str());
    LogFailure("Cannot write %s", path.c_str());
    return false;
}

bool IsPlainFileName(std::string_view name) {
    // Takes an unsigned character because `iscntrl` is undefined for negative values, which the
    // bytes of UTF-8 names may have as plain `char`.
    const auto isBarred = [](unsigned char character) {
        return character == '/' || character == '\\' || std::iscntrl(character);
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isBarred);
}

}  // namespace engine
