#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assets {

using Path = std::filesystem::path;
// File contents by name.
using Files = std::map<std::string, std::string>;

std::string ReadFile(const Path& path);
// A reader sees the old content or the new, never half of it. Creates the folders above the file.
void WriteFile(const Path& path, const std::string& bytes);

// In name order, without hidden files; empty when there is no such folder.
std::vector<Path> FilesIn(const Path& folder);
std::vector<Path> FilesBelow(const Path& folder);

// The same files always give the same bytes.
std::string Zip(const Files& files, const std::string& prefix = "");

}  // namespace assets
