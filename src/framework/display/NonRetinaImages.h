#pragma once

#include <string>

// Half-size copies of the HD images for displays that are not HD, made on first use and kept in the
// documents folder. `hdFile` is an image's file name with its "-hd".
namespace tolvane::NonRetinaImages {

// Relative to the documents folder.
std::string GetNonRetinaFileName(const std::string& hdFile);
// The full path of the copy, which is made anew when it is missing or its HD image has changed.
// Empty when it cannot be made.
std::string UpToDateCopyOf(const std::string& hdFile);

}  // namespace tolvane::NonRetinaImages
