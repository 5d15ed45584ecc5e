#pragma once

#include <cstdint>
#include <string>

// What the transport needs to know about a URL.
namespace tolvane {

inline constexpr uint16_t kHttpPort = 80;

// The port that the URL names, or else its scheme's own; 80 for a text that is no URL.
uint16_t PortOfUrl(const std::string& url);
// Whether the URL's host is this very device.
bool IsLoopbackUrl(const std::string& url);

}  // namespace tolvane
