/*
 * Turns each file operation into one call, by name, on the shell's file class. Nothing is cached
 * or checked here: arguments go over as given, and the shell's answer comes straight back.
 */
#include "bridge/FileSaverJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {
namespace {

// Method names below are plain text, so the compiler cannot check them against the shell; a rename
// there has to be repeated here by hand.
constexpr engine::ShellClass kFileSaver("com/tolvane/tvejavalib/TVEFileSaver");

}  // namespace

std::string GetFilePathInDocumentsJni(const std::string& name) {
    return kFileSaver.Call<std::string>("getFilePathInDocuments", name);
}

// The shell's method is spelled getFileContents, unlike this function's own name.
std::string GetFileFileContentJni(const std::string& name) {
    return kFileSaver.Call<std::string>("getFileContents", name);
}

void SaveFileContentToDocumentsJni(const std::string& name, const std::string& text) {
    kFileSaver.Call("SaveFileContentToDocuments", name, text);
}

void AppendContentToFileInDocumentsJni(const std::string& name, const std::string& text) {
    kFileSaver.Call("AppendFileContentToDocuments", name, text);
}

void CreateFolderInPathJni(const std::string& path) { kFileSaver.Call("CreateFolderInPath", path); }

void CopyFromAssetsJni(const std::string& name) { kFileSaver.Call("CopyFromAssets", name); }

void RemoveFileInDocumentsJni(const std::string& name) {
    kFileSaver.Call("RemoveFileInDocuments", name);
}

void ExtractFilesInJni(const std::string& archive, const std::string& folder) {
    kFileSaver.Call("ExtractFiles", archive, folder);
}

void SaveFileContentFromURLJni(const std::string& url, const std::string& name) {
    kFileSaver.Call("SaveFileContentFromURL", url, name);
}

// Of the calls that change files, this one alone hands back an answer.
bool SaveFileToDocumentsFromDownloadsJni(const std::string& name) {
    return kFileSaver.Call<bool>("SaveFileToDocumentsFromDownloads", name);
}

std::string GetUserAgentJni() { return kFileSaver.Call<std::string>("getUserAgent"); }

void TestFunctionJni() { kFileSaver.Call("testFunction"); }

}  // namespace bridge
