#include "framework/transport/CurlHandle.h"

#include "engine/system/Log.h"
#include "framework/transport/Url.h"

namespace tolvane {
namespace {

// libcurl's global state is never cleaned up: detached workers may use it until the process ends.
CURL* NewEasyHandle() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return initialised == CURLE_OK ? curl_easy_init() : nullptr;
}

size_t AppendPiece(char* data, size_t size, size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

}  // namespace

CurlHandle::CurlHandle()
    : headers_(nullptr, curl_slist_free_all), handle_(NewEasyHandle(), curl_easy_cleanup) {
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
}

CURLcode CurlHandle::SetUrl(const std::string& url) {
    // An empty proxy means none; a null one leaves the choice to the environment.
    Set(CURLOPT_PROXY, IsLoopbackUrl(url) ? "" : nullptr);
    return Set(CURLOPT_URL, url.c_str());
}

CURLcode CurlHandle::AddHeader(const char* line) {
    curl_slist* list = curl_slist_append(headers_.get(), line);
    if (!list) return Logged(CURLE_OUT_OF_MEMORY);

    if (!headers_) headers_.reset(list);
    return Set(CURLOPT_HTTPHEADER, list);
}

CURLcode CurlHandle::Fetch(const std::string& url, std::string& reply) {
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_WRITEFUNCTION, AppendPiece);
    Set(CURLOPT_WRITEDATA, &reply);
    if (const CURLcode failure = SetUrl(url)) return failure;
    return Perform();
}

CURLcode CurlHandle::Logged(CURLcode code) {
    if (code != CURLE_OK) engine::LogFailure("%s", curl_easy_strerror(code));
    return code;
}

}  // namespace tolvane
