#pragma once

#include <atomic>
#include <string>

#include "engine/core/Ref.h"

namespace tolvane {

// One plain POST on a worker, which keeps the client alive. The reply, or "ERROR", is posted under
// the request's name.
// Dormant: the game builds none today; a plain POST to another address than the game server, such
// as an analytics endpoint, would use it.
class TVEHTTPClient : public engine::Object {
public:
    static engine::Ref<TVEHTTPClient> SendDataToServer(const std::string& url,
                                                       const std::string& text,
                                                       const std::string& name);
    static engine::Ref<TVEHTTPClient> SendDataToServer(const std::string& url,
                                                       const std::string& userAgent,
                                                       const std::string& text,
                                                       const std::string& name);

    // libcurl's code, once the outcome has been posted.
    int result() const { return result_; }

private:
    // Returns the outcome.
    std::string Exchange(const std::string& url, const std::string& userAgent,
                         const std::string& text);

    std::atomic<int> result_ = 0;
};

}  // namespace tolvane
