#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/files/ZipReader.h"

namespace tolvane {

// Unpacks a zip archive into a folder. Archives are downloaded input: no entry gets outside it,
// and none unpacks without bound. The largest archive that the game ships holds a few megabytes
// in fewer than twenty entries.
class ZipArchive : public engine::Object {
public:
    static constexpr uint64_t kMostEntries = 256;
    static constexpr uint64_t kLargestEntry = uint64_t{16} << 20;
    static constexpr uint64_t kLargestContent = uint64_t{40} << 20;  // All entries together.

    bool UnzipOpenFile(const std::string& path);
    // Stops with false at the first entry that is refused, damaged or cannot be written, and then
    // removes every file and folder that it wrote for the entries; the folder itself, which the
    // shell makes when it is missing, stays. An archive without entries fails too. On any thread
    // when the folder exists.
    bool UnzipFileTo(const std::string& folder, bool overwrite);
    bool UnzipCloseFile();

private:
    bool UnzipEveryEntryTo(const std::string& folder, bool overwrite);
    bool UnzipEntryTo(const std::string& folder, bool overwrite);
    bool CreateFolder(const std::string& path);
    bool WriteEntry(const std::string& path);
    void RemoveWhatWasWritten();

    engine::ZipReader reader_;
    // Of the extraction under way, in the order of writing: so their folders come first.
    std::vector<std::string> written_;
    uint64_t unpackedBytes_ = 0;
};

}  // namespace tolvane
