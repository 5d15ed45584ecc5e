#pragma once

#include <string>
#include <vector>

namespace test {

struct ZipEntry {
    std::string name;  // Is written as it stands, however hostile.
    std::string content = {};
};

// The entries are stored uncompressed, so that a test can find their bytes and damage them.
void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries);

}  // namespace test
