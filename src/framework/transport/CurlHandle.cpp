/*
 * Wraps a libcurl easy handle whose header list and connection cache outlive the handle itself.
 * Callers set options and then run `Perform` or `Fetch`; from the second transfer on, the handle
 * is first replaced by a copy, so a pointer got from `get()` earlier is no longer valid.
 */
#include "framework/transport/CurlHandle.h"

#include <utility>

#include "engine/system/Log.h"
#include "framework/transport/Url.h"

namespace tolvane {
namespace {

// libcurl's global state is never cleaned up: detached workers may use it until the process ends.
bool InitialiseLibcurl() {
    // A local static is initialised once even when several threads arrive together; later calls
    // only read the result.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK;
}

CURL* NewEasyHandle() { return InitialiseLibcurl() ? curl_easy_init() : nullptr; }

CURLSH* NewConnectionCache() {
    CURLSH* share = InitialiseLibcurl() ? curl_share_init() : nullptr;
    // No lock functions are set on the share, so it must stay with one thread at a time.
    if (share) curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    return share;
}

struct Body {
    std::string& text;
    const size_t longest;
    bool tooLong = false;
};

size_t AppendPiece(char* data, size_t size, size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    const size_t length = size * count;
    // Subtracting cannot wrap, because the text never grows past `longest`. With a limit of 100
    // and 90 bytes stored, a piece of 10 fits and one of 11 ends the transfer.
    body.tooLong = length > body.longest - body.text.size();
    if (body.tooLong) return CURL_WRITEFUNC_ERROR;
    body.text.append(data, length);
    return length;
}

}  // namespace

CurlHandle::CurlHandle()
    : connections_(NewConnectionCache(), curl_share_cleanup),
      headers_(nullptr, curl_slist_free_all),
      handle_(NewEasyHandle(), curl_easy_cleanup) {
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SHARE, connections_.get());
}

CURLcode CurlHandle::Perform() {
    // `exchange` returns the old value, so the first transfer runs on the original handle.
    if (std::exchange(performed_, true) && !Renew()) return Logged(CURLE_OUT_OF_MEMORY);
    return Logged(curl_easy_perform(get()));
}

bool CurlHandle::Renew() {
    CURL* copy = curl_easy_duphandle(get());
    if (!copy) return false;
    // The old handle is freed only once the copy exists, so a failed copy leaves it and its
    // options in place.
    handle_.reset(copy);
    // The copy does not take the cache over by itself.
    Set(CURLOPT_SHARE, connections_.get());
    return true;
}

CURLcode CurlHandle::SetUrl(const std::string& url) {
    // An empty proxy means none; a null one leaves the choice to the environment.
    Set(CURLOPT_PROXY, IsLoopbackUrl(url) ? "" : nullptr);
    return Set(CURLOPT_URL, url.c_str());
}

CURLcode CurlHandle::AddHeader(const char* line) {
    curl_slist* list = curl_slist_append(headers_.get(), line);
    if (!list) return Logged(CURLE_OUT_OF_MEMORY);

    // Appending to a list that is not empty returns the same head. Resetting to it would free the
    // list that is still in use.
    if (!headers_) headers_.reset(list);
    return Set(CURLOPT_HTTPHEADER, list);
}

CURLcode CurlHandle::Fetch(const std::string& url, std::string& reply, size_t longest) {
    // The limit counts what `reply` already holds: with 10 bytes there and a `longest` of 100, the
    // text may reach 110.
    Body body{reply, reply.size() + longest};
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_WRITEFUNCTION, AppendPiece);
    Set(CURLOPT_WRITEDATA, &body);
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(longest));
    if (const CURLcode failure = SetUrl(url)) return failure;
    const CURLcode code = Perform();
    // When `AppendPiece` stops a transfer, libcurl reports only a write error, so the flag decides
    // the result.
    if (!body.tooLong) return code;
    engine::LogFailure("The reply from %s is longer than %zu bytes", url.c_str(), longest);
    return CURLE_FILESIZE_EXCEEDED;
}

CURLcode CurlHandle::Logged(CURLcode code) {
    if (code != CURLE_OK) engine::LogFailure("%s", curl_easy_strerror(code));
    return code;
}

}  // namespace tolvane
