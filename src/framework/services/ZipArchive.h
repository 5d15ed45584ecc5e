#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/files/ZipReader.h"

namespace tolvane {

// Unpacks a zip archive into a folder. Archives are downloaded input: no entry gets outside it.
class ZipArchive : public engine::Object {
public:
    bool UnzipOpenFile(const std::string& path);
    // Stops with false at the first entry that is refused, damaged or cannot be written; the
    // entries before it stay. An archive without entries fails too.
    bool UnzipFileTo(const std::string& folder, bool overwrite);
    bool UnzipCloseFile();

private:
    bool UnzipEntryTo(const std::string& folder, bool overwrite);
    bool WriteEntry(const std::string& path);

    engine::ZipReader reader_;
};

}  // namespace tolvane
