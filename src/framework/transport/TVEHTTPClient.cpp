/*
 * Runs one blocking POST on a detached worker and posts its outcome as text. The static call
 * creates the client, starts the worker and returns at once; the worker does the exchange, stores
 * libcurl's code in the client and posts last.
 */
#include "framework/transport/TVEHTTPClient.h"

#include "engine/system/Log.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/transport/CurlHandle.h"
#include "framework/transport/HttpClient.h"

namespace tolvane {
namespace {

constexpr char kError[] = "ERROR";

}  // namespace

engine::Ref<TVEHTTPClient> TVEHTTPClient::SendDataToServer(const std::string& url,
                                                           const std::string& text,
                                                           const std::string& name) {
    return SendDataToServer(url, /*userAgent=*/"", text, name);
}

engine::Ref<TVEHTTPClient> TVEHTTPClient::SendDataToServer(const std::string& url,
                                                           const std::string& userAgent,
                                                           const std::string& text,
                                                           const std::string& name) {
    auto client = engine::MakeRef<TVEHTTPClient>();
    // Captured by value, since the caller's strings may be gone before the worker runs; the copied
    // `client` keeps the object alive until the post is done.
    const auto work = [=] { Post(name, client->Exchange(url, userAgent, text)); };
    // With no worker to report, the requester would wait for ever, so the failure is posted from
    // here.
    if (!engine::Thread::Detach(work)) Post(name, kError);
    return client;
}

std::string TVEHTTPClient::Exchange(const std::string& url, const std::string& userAgent,
                                    const std::string& text) {
    CurlHandle transfer;
    transfer.Set(CURLOPT_POSTFIELDS, text.data());
    // libcurl keeps only a pointer to the body, so `text` has to outlive the transfer. The
    // explicit size stops it from measuring the body up to a null byte.
    transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(text.size()));
    if (!userAgent.empty()) transfer.Set(CURLOPT_USERAGENT, userAgent.c_str());

    std::string reply;
    const CURLcode code = transfer.Fetch(url, reply, Json::Rpc::HttpClient::kLongestReply);
    result_ = code;
    if (code == CURLE_OK) return reply;

    engine::LogFailure("curl_easy_perform() failed: %s\n", curl_easy_strerror(code));
    return kError;
}

}  // namespace tolvane
