/*
 * Unpacks an opened zip archive entry by entry, checking each name and the bytes that come out,
 * and undoes its work when an entry fails. Open the archive first, then unpack, then close. New
 * folders and finished files are noted in one list as they come, and a failed run walks that list
 * backwards to delete them.
 */
#include "framework/services/ZipArchive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVEString.h"

namespace tolvane {
namespace {

// The result is false in every case, so that a caller can log and fail in one return statement.
bool Failure(const char* what) {
    engine::LogFailure("[ZipArchive] %s", what);
    return false;
}

bool Failure(const std::string& what, const std::string& name) {
    return Failure((what + ": " + name).c_str());
}

// Compares whole steps, so "a/../b" is refused while "a..b/c" passes. A zero byte is refused
// because the C file calls would end the path there. Expects "/" as the only separator.
bool StaysInsideFolder(const std::string& name) {
    const auto steps = TVEString::componentsSeparatedByString(name, "/");
    return !name.empty() && !name.starts_with('/') && name.find('\0') == name.npos &&
           std::ranges::count(steps, "..") == 0;
}

}  // namespace

bool ZipArchive::UnzipOpenFile(const std::string& path) {
    if (!reader_.Open(path)) return Failure("Cannot open", path);
    engine::Log("[ZipArchive] %d entries in the zip file", static_cast<int>(reader_.EntryCount()));
    return true;
}

bool ZipArchive::UnzipFileTo(const std::string& folder, bool overwrite) {
    // List and total belong to one run: leftovers would let a failure delete an earlier run's
    // files and would count their bytes against this one's limit.
    written_.clear();
    unpackedBytes_ = 0;
    const bool whole = UnzipEveryEntryTo(folder, overwrite);
    if (!whole) RemoveWhatWasWritten();
    written_.clear();
    return whole;
}

bool ZipArchive::UnzipEveryEntryTo(const std::string& folder, bool overwrite) {
    if (reader_.EntryCount() > kMostEntries)
        return Failure("Refused an archive of too many entries");
    // Only the main thread reaches the shell, which makes the folder; a download's thread finds it.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        TVEFileSaverAdapter::CreateFolderInPath(folder);
    if (!reader_.GoToFirstEntry()) Failure("Failed");
    if (!UnzipEntryTo(folder, overwrite)) return false;

    // Starts at 1 because the first entry is done already: 3 entries need two moves.
    for (uint64_t done = 1; done < reader_.EntryCount(); ++done) {
        if (!reader_.GoToNextEntry()) return Failure("Error occurs");
        if (!UnzipEntryTo(folder, overwrite)) return false;
    }
    return true;
}

bool ZipArchive::UnzipCloseFile() { return reader_.Close(); }

bool ZipArchive::UnzipEntryTo(const std::string& folder, bool overwrite) {
    if (!reader_.OpenEntry()) return Failure("Error occurs");
    std::optional<std::string> name = reader_.EntryName();
    if (!name) return Failure("Error occurs while getting file info");

    // Has to precede the check, which splits at "/" only and would take "..\x" for one harmless
    // step.
    std::ranges::replace(*name, '\\', '/');
    if (!StaysInsideFolder(*name)) return Failure("Refused an entry outside the folder", *name);

    const std::string path = folder + "/" + *name;
    // For a folder entry such as "a/b/" this cuts just the final slash, so the folder itself is
    // made and nothing is left to write.
    if (!CreateFolder(TVEString::getStringByRemovingLastPathComponent(path))) return false;
    if (path.ends_with('/')) return true;
    // A file that is kept counts as success and is not noted, so a later failure leaves it in
    // place.
    return (!overwrite && TVEFileSaverAdapter::FileExistAtPath(path)) || WriteEntry(path);
}

// The folders within the archive's are made here, so that one that cannot be made fails its entry.
// Those that it makes are noted, outermost first.
bool ZipArchive::CreateFolder(const std::string& path) {
    std::vector<std::string> missing;
    std::error_code error;
    // Climbs until a folder exists: with only "a" there, "a/b/c" collects "a/b/c" and then "a/b",
    // which are noted in reverse.
    for (std::filesystem::path step = path; !step.empty() && !std::filesystem::exists(step, error);
         step = step.parent_path()) {
        missing.push_back(step);
    }
    // Noted before they are made, so that the cleanup also covers a creation that stops halfway.
    written_.insert(written_.end(), missing.rbegin(), missing.rend());

    std::filesystem::create_directories(path, error);
    return !error || Failure("Cannot create the folder", path);
}

// The entry takes its place only once it is whole, so a bad one never replaces a good file.
bool ZipArchive::WriteEntry(const std::string& path) {
    const std::string draft = path + ".unzipping";
    std::ofstream file(draft, std::ios::binary);
    uint64_t entryBytes = 0;
    bool tooLarge = false;
    const bool whole = reader_.ReadEntry([&](std::string_view piece) {
        // Counts the bytes that really come out, before they are written. An entry of exactly 16
        // << 20 bytes still fits; one more ends the reading.
        entryBytes += piece.size();
        unpackedBytes_ += piece.size();
        tooLarge = entryBytes > kLargestEntry || unpackedBytes_ > kLargestContent;
        return !tooLarge && !!(file << piece);
    });
    // Closing writes out what is still buffered and can fail, so the stream is tested only
    // afterwards.
    file.close();

    if (whole && file && std::rename(draft.c_str(), path.c_str()) == 0) {
        written_.push_back(path);
        TVEFileSaverAdapter::RemoveFromBackupFlag(path);
        return true;
    }
    std::remove(draft.c_str());
    if (tooLarge) return Failure("Refused an entry that unpacks to more than an archive may", path);
    // A stream that is still good means that the reading failed; otherwise the writing or the
    // renaming did.
    return Failure(file && !whole ? "Failed to reading zip file" : "Cannot write", path);
}

// Files before their folders. A folder that holds something else as well stays.
void ZipArchive::RemoveWhatWasWritten() {
    for (auto path = written_.rbegin(); path != written_.rend(); ++path) {
        std::error_code error;
        // Removing a folder that is not empty fails; the error is ignored so that the rest is
        // still cleaned up.
        std::filesystem::remove(*path, error);
    }
}

}  // namespace tolvane
