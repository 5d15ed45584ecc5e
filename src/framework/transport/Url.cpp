/*
 * Takes single parts out of a URL with libcurl's parser, and derives the port and the loopback
 * test from them.
 */
#include "framework/transport/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/Text.h"

namespace tolvane {
namespace {

// Empty when the text is no URL.
std::string PieceOf(const std::string& url, CURLUPart piece) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // A missing scheme is guessed instead of refused, and an "https" URL without a port gives
    // "443".
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), piece, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        return {};
    }
    // libcurl allocated the text; it is freed after the returned string has been copied from it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsLoopbackAddress(const std::string& host) {
    in_addr address{};
    // Shifting away the lower 24 bits leaves the first number, so any dotted address starting with
    // 127 matches. A host name fails `inet_pton` first.
    return inet_pton(AF_INET, host.c_str(), &address) == 1 &&
           ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace

uint16_t PortOfUrl(const std::string& url) {
    const std::string port = PieceOf(url, CURLUPART_PORT);
    return port.empty() ? kHttpPort : static_cast<uint16_t>(engine::ToInt(port));
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = PieceOf(url, CURLUPART_HOST);
    // libcurl leaves the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]" || IsLoopbackAddress(host);
}

}  // namespace tolvane
