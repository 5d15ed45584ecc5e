/*
 * Lets callers work with files through ordinary strings and bools, without including any JNI type.
 */
#pragma once

#include <string>

// The calls into the shell's file library.
namespace bridge {

std::string GetFilePathInDocumentsJni(const std::string& name);
std::string GetFileFileContentJni(const std::string& name);
// Returns nothing, as do the other calls here that change files, except
// SaveFileToDocumentsFromDownloadsJni; a caller learns no outcome from them.
void SaveFileContentToDocumentsJni(const std::string& name, const std::string& text);
void AppendContentToFileInDocumentsJni(const std::string& name, const std::string& text);
void CreateFolderInPathJni(const std::string& path);
void CopyFromAssetsJni(const std::string& name);
void RemoveFileInDocumentsJni(const std::string& name);
void ExtractFilesInJni(const std::string& archive, const std::string& folder);
void SaveFileContentFromURLJni(const std::string& url, const std::string& name);
bool SaveFileToDocumentsFromDownloadsJni(const std::string& name);
std::string GetUserAgentJni();
void TestFunctionJni();

}  // namespace bridge
