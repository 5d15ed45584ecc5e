#pragma once

#include <string>

#include "support/Files.h"

namespace assets {

// The folder that the build fills. While one process holds it, the next one waits.
class OutputFolder {
public:
    explicit OutputFolder(Path path);
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;
    ~OutputFolder();

    // Whether it was filled from sources with this fingerprint and still has all its files.
    bool IsCurrent(const std::string& fingerprint) const;
    // Leaves unchanged files alone, and deletes those of the last build that are no longer made.
    void Fill(const Files& files, const std::string& fingerprint);

private:
    // The fingerprint of the last build, then the names of its files.
    std::vector<std::string> ReadManifest() const;

    Path path_;
    int lock_;
};

}  // namespace assets
