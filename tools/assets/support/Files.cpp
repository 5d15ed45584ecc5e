/*
 * Reads, writes, lists and zips files. The two listings share List and differ only in the
 * iterator. Zip builds its archive in memory and reads it back; the name order of the map and the
 * fixed date in AddEntry make the result repeatable.
 */
#include "support/Files.h"

#include <glib.h>
#include <minizip/zip.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "support/Error.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

template <typename Iterator>
std::vector<Path> List(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : Iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    // Directory iterators promise no particular order.
    std::ranges::sort(files);
    return files;
}

bool AddEntry(zipFile zip, const std::string& name, const std::string& bytes) {
    static const std::set<Path> kHardlyShrinks = {".png", ".mp3", ".wav", ".zip"};
    // Method 0 stores the bytes uncompressed.
    const int method = kHardlyShrinks.contains(Path(name).extension()) ? 0 : Z_DEFLATED;
    zip_fileinfo info{};
    // Days count from 1 but months from 0, so this is the first of January.
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2024;
    return zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                               Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(zip, bytes.data(), bytes.size()) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

}  // namespace

std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, const std::string& bytes) {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // GLib writes a temporary file and renames it over the old one.
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), bytes.size(),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0666, nullptr)) {
        throw SourceError(path, "cannot be written");
    }
}

std::vector<Path> FilesIn(const Path& folder) { return List<fs::directory_iterator>(folder); }

std::vector<Path> FilesBelow(const Path& folder) {
    return List<fs::recursive_directory_iterator>(folder);
}

std::string Zip(const Files& files, const std::string& prefix) {
    // The library writes to a path, so it is given one that leads to memory.
    const int memory = memfd_create("archive", 0);
    const std::string path = "/proc/self/fd/" + std::to_string(memory);
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    const bool filled = std::ranges::all_of(
        files, [&](const auto& file) { return AddEntry(zip, prefix + file.first, file.second); });
    // zipClose comes first in the condition so that it runs even when an entry failed. It also
    // writes the directory at the end of the archive, which is why the bytes are read only
    // afterwards.
    const bool written = zipClose(zip, nullptr) == ZIP_OK && filled;
    // The memory goes away with its last descriptor, so the bytes are copied out before that is
    // closed.
    std::string bytes = written ? ReadFile(path) : "";
    close(memory);
    if (!written) throw std::runtime_error("cannot write an archive");
    return bytes;
}

}  // namespace assets
