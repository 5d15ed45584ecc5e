/*
 * Splits file work between the engine, which checks, reads and unpacks, and the shell, which
 * handles the documents folder. `GetFilePathInDocuments` links the two halves, turning a `name`
 * into a path that the reading functions can take.
 */
#include "bridge/TVEFileSaverAdapter.h"

#include "bridge/FileSaverJni.h"
#include "engine/files/FileUtils.h"
#include "framework/services/ZipArchive.h"

namespace tolvane {

std::string TVEFileSaverAdapter::GetFilePathInBundle(const std::string& name,
                                                     const std::string& extension) {
    // "lobby" and "png" give "lobby.png". No folder is put in front, and the dot is added even
    // when `extension` is empty.
    return name + "." + extension;
}

bool TVEFileSaverAdapter::FileExistAtPath(const std::string& path) {
    return engine::FileUtils::Exists(path);
}

std::string TVEFileSaverAdapter::GetFileFileContent(const std::string& path) {
    // An empty file gives the same result as a failed read; `FileExistAtPath` helps tell a missing
    // file from an empty one.
    return engine::FileUtils::ReadFile(path).value_or("");
}

bool TVEFileSaverAdapter::ExtractFilesIn(const std::string& archive, const std::string& folder) {
    ZipArchive zip;
    // The steps stop at the first failure, so nothing is unpacked unless the archive opens. A
    // failed close also gives false, although the entries are then already written.
    return zip.UnzipOpenFile(archive) && zip.UnzipFileTo(folder, /*overwrite=*/true) &&
           zip.UnzipCloseFile();
}

std::string TVEFileSaverAdapter::GetFilePathInDocuments(const std::string& name) {
    return bridge::GetFilePathInDocumentsJni(name);
}

void TVEFileSaverAdapter::SaveFileContentToDocuments(const std::string& name,
                                                     const std::string& text) {
    bridge::SaveFileContentToDocumentsJni(name, text);
}

void TVEFileSaverAdapter::AppendContentToFileInDocuments(const std::string& name,
                                                         const std::string& text) {
    bridge::AppendContentToFileInDocumentsJni(name, text);
}

void TVEFileSaverAdapter::CreateFolderInPath(const std::string& path) {
    bridge::CreateFolderInPathJni(path);
}

void TVEFileSaverAdapter::CopyFromAssets(const std::string& name) {
    bridge::CopyFromAssetsJni(name);
}

void TVEFileSaverAdapter::RemoveFileInDocuments(const std::string& name) {
    bridge::RemoveFileInDocumentsJni(name);
}

// Returns nothing, so the caller must not take the file as present afterwards.
void TVEFileSaverAdapter::SaveFileContentFromURL(const std::string& url, const std::string& name) {
    bridge::SaveFileContentFromURLJni(url, name);
}

bool TVEFileSaverAdapter::SaveFileToDocumentsFromDownloads(const std::string& name) {
    return bridge::SaveFileToDocumentsFromDownloadsJni(name);
}

std::string TVEFileSaverAdapter::GetUserAgent() { return bridge::GetUserAgentJni(); }

void TVEFileSaverAdapter::TestFunction() { bridge::TestFunctionJni(); }

}  // namespace tolvane
