/*
 * Makes and removes a uniquely named folder under the system's temporary path, and reads and
 * writes whole files as bytes.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "virod-test-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code given, a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace test
