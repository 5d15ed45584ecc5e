#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace tolvane {

// One libcurl easy handle, for one thread at a time. The first one initialises libcurl for the
// process. Every handle raises no signals and speaks only http and https.
//
// libcurl keeps the last header line of a transfer from one transfer to the next, and a reply whose
// first header line is folded onto it writes to freed memory. So each transfer after the first runs
// on a fresh copy of the handle, with the same options, and the copies share the open connections.
class CurlHandle {
public:
    CurlHandle();

    // A failure is logged with libcurl's text. Whole-numbered options take a `long`.
    template <typename Value>
    CURLcode Set(CURLoption option, Value value) {
        return Logged(curl_easy_setopt(get(), option, value));
    }
    // A URL on this very device is never fetched through a proxy.
    CURLcode SetUrl(const std::string& url);
    // Adds a line such as "Accept: text/plain" to every later request.
    CURLcode AddHeader(const char* line);
    CURLcode Perform();
    // Performs a transfer and appends its body to `reply`. A status of 400 or more is a failure,
    // and so is a body of more than `longest` bytes, as decoded, which is then not appended whole.
    CURLcode Fetch(const std::string& url, std::string& reply, size_t longest);

    // What libcurl knows of the last transfer; zero or null when it knows nothing.
    template <typename Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(get(), info, &value);
        return value;
    }

    CURL* get() const { return handle_.get(); }

private:
    bool Renew();
    static CURLcode Logged(CURLcode code);

    // Declared first, as it must outlive every handle that uses it.
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> connections_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
    bool performed_ = false;
};

}  // namespace tolvane
