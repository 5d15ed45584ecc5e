/*
 * Keeps an output folder in step with the files of a build, locked from construction to
 * destruction. A manifest in the folder carries the fingerprint and the file names from one run to
 * the next.
 */
#include "bundle/OutputFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "support/Error.h"
#include "support/Text.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr char kManifest[] = ".manifest";

std::string Manifest(const std::string& fingerprint, const Files& files) {
    std::string text = fingerprint + "\n";
    for (const auto& [name, bytes] : files) text += name + "\n";
    return text;
}

}  // namespace

OutputFolder::OutputFolder(Path path) : path_(std::move(path)) {
    fs::create_directories(path_);
    lock_ = open(path_.c_str(), O_RDONLY);
    // If open failed, lock_ is -1 and flock fails as well, so this check covers both.
    if (flock(lock_, LOCK_EX) != 0) throw SourceError(path_, "cannot be locked");
}

// Closing the descriptor also releases the lock.
OutputFolder::~OutputFolder() { close(lock_); }

bool OutputFolder::IsCurrent(const std::string& fingerprint) const {
    const auto manifest = ReadManifest();
    // The test for emptiness must come first, as the rest relies on a first line. Files are
    // checked for existence, not for content.
    return !manifest.empty() && manifest[0] == fingerprint &&
           std::all_of(manifest.begin() + 1, manifest.end(),
                       [&](const std::string& name) { return fs::exists(path_ / name); });
}

void OutputFolder::Fill(const Files& files, const std::string& fingerprint) {
    // Read before the manifest is overwritten. Files that it doesn't list are left alone, and one
    // that is already gone is no error for remove.
    const auto previous = ReadManifest();
    for (size_t i = 1; i < previous.size(); ++i) {
        if (!files.contains(previous[i])) fs::remove(path_ / previous[i]);
    }
    // A build that is interrupted from here on must not pass for the last one, or for this one.
    WriteFile(path_ / kManifest, Manifest("unfinished", files));
    for (const auto& [name, bytes] : files) {
        const Path file = path_ / name;
        if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
    }
    // The real fingerprint goes in last, when all files are in place.
    WriteFile(path_ / kManifest, Manifest(fingerprint, files));
}

std::vector<std::string> OutputFolder::ReadManifest() const {
    return Split(fs::exists(path_ / kManifest) ? ReadFile(path_ / kManifest) : "", "\n");
}

}  // namespace assets
