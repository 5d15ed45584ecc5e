#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace tolvane {

// One libcurl easy handle, for one thread at a time. The first one initialises libcurl for the
// process. Every handle raises no signals and speaks only http and https.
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
    CURLcode Perform() { return Logged(curl_easy_perform(get())); }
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
    static CURLcode Logged(CURLcode code);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
};

}  // namespace tolvane
