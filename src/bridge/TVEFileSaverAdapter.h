#pragma once

#include <string>

#include "engine/core/Array.h"

namespace tolvane {

// Files in the documents folder and in the application package. A `name` is relative to the
// documents folder and cannot reach outside it; a `path` that begins with "/" is a full one, any
// other lies in the package.
class TVEFileSaverAdapter {
public:
    TVEFileSaverAdapter() = delete;

    // These run inside the library, on any thread.
    static std::string GetFilePathInBundle(const std::string& name, const std::string& extension);
    static bool FileExistAtPath(const std::string& path);
    // Empty when the file cannot be read.
    static std::string GetFileFileContent(const std::string& path);
    // Overwrites what is there. False unless every entry was unpacked.
    static bool ExtractFilesIn(const std::string& archive, const std::string& folder);

    // These go through the shell, and so do nothing on the library's own worker threads.
    static std::string GetFilePathInDocuments(const std::string& name);
    // Whenever the process dies, the file holds either the old or the new text.
    static void SaveFileContentToDocuments(const std::string& name, const std::string& text);
    // Creates the file when it is missing.
    static void AppendContentToFileInDocuments(const std::string& name, const std::string& text);
    static void CreateFolderInPath(const std::string& path);
    static void CopyFromAssets(const std::string& name);
    // A folder goes with everything in it.
    static void RemoveFileInDocuments(const std::string& name);
    static void SaveFileContentFromURL(const std::string& url, const std::string& name);
    static bool SaveFileToDocumentsFromDownloads(const std::string& name);
    static std::string GetUserAgent();
    static void TestFunction();

    // Without effect on this platform
    static void RemoveFromBackupFlag(const std::string& /*path*/) {}
    static engine::Ref<engine::Array> GetFileFileContent(const std::string& /*name*/,
                                                         const std::string& /*extension*/) {
        return engine::MakeRef<engine::Array>();
    }
};

}  // namespace tolvane
