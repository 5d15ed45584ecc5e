#pragma once

#include <string>
#include <vector>

namespace test {

struct ZipEntry {
    std::string name;  // Is written as it stands, however hostile.
    std::string content = {};
    bool deflated = false;  // Else it is stored as it is, so that a test can find and damage it.
};

void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);

// Archives on either side of each bound that unpacking keeps (the largest entry, all entries
// together, the number of entries), with whether they are within them.
struct ArchiveAtABound {
    std::vector<ZipEntry> entries;
    bool unpacks = false;
};
std::vector<ArchiveAtABound> ArchivesAtTheUnpackingBounds();

}  // namespace test
