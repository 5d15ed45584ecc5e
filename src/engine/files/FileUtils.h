#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Tells one version of a file from another: its time, size and inode, which a file written anew
// in one step changes. A resource has the package's, since it changes only with the package.
struct FileStamp {
    int64_t time = 0;
    int64_t size = -1;
    uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The game's files, for any thread. A path that begins with "/" is a plain file; any other
// names a resource in the "assets/" folder of the application package, which is a zip archive.
class FileUtils {
public:
    // The host names the package before the game starts.
    static void SetPackagePath(const std::string& path);
    static std::string PackagePath();

    // "a.png" gives "assets/a.png"; a path that is already full stays as it is.
    static std::string FullPath(const std::string& path);

    // These take a full or a relative path. Names are case-sensitive.
    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadFile(const std::string& path);
    // At most the first `bytes` of the file.
    static std::optional<std::string> ReadStart(const std::string& path, size_t bytes);
    // In nanoseconds since the epoch; 0 when unknown. A resource is as old as the package.
    static int64_t ModificationTime(const std::string& path);
    // An empty stamp for a file that is missing.
    static FileStamp StampOf(const std::string& path);

    // Replaces a plain file in one step, so that it is never seen half written. A failure is
    // logged.
    static bool WriteFile(const std::string& path, std::string_view content);
};

// Whether a name that came from outside can only mean one file directly inside a folder: it is not
// empty, "." or "..", and has no separator of either kind and no control character.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
