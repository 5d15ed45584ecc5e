#pragma once

#include <filesystem>
#include <string>

namespace test {

// A real, empty folder that is deleted with everything in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Empty when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Creates the folders above the file too.
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace test
