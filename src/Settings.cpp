/*
 * Keeps the one server URL in a string created on first use and never destroyed, so it stays
 * readable during shutdown.
 */
#include "Settings.h"

namespace settings {
namespace {

std::string& CurrentServerUrl() {
    static auto* url = new std::string(kDefaultServerUrl);
    return *url;
}

}  // namespace

const std::string& ServerUrl() { return CurrentServerUrl(); }

void SetServerUrl(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    CurrentServerUrl() = std::move(url);
}

}  // namespace settings
