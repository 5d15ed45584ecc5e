#pragma once

#include <atomic>
#include <string>

#include "engine/core/Ref.h"
#include "framework/transport/HttpClient.h"

namespace tolvane {

// What a connection reports in place of a reply.
inline constexpr char kDCResponseTimeOut[] = "DC_RESPONSE_TIMEOUT";
inline constexpr char kDCResponseError[] = "DC_RESPONSE_ERROR";
inline constexpr char kDCSendError[] = "DC_SEND_ERROR";
inline constexpr char kDCSkip[] = "DC_SKIP";
inline constexpr char kDCNoNetwork[] = "DC_NO_NETWORK";

// Sends one JSON-RPC text on a worker, which keeps the connection alive, and reports exactly one
// outcome under `NotificationName()`.
// Dormant: the game builds none today; the game's calls go through `slots::DataConnection`; a
// framework call to another JSON-RPC server would use this.
class TVEDataConnection : public engine::Object {
public:
    explicit TVEDataConnection(std::string url);

    // Null, and nothing is sent, while another request is in flight under that name.
    static engine::Ref<TVEDataConnection> SendDataToServer(const std::string& url,
                                                           const std::string& text,
                                                           const std::string& name);
    void SendData(const std::string& text, const std::string& name);
    // Gives up on a reply of which nothing has arrived yet.
    void setTimeOutRequest();

    // The request's name, followed by a number that no other connection has.
    std::string NotificationName() const { return name_ + number_; }

    bool getGotData() const { return gotData_; }
    void setGotData(bool gotData) { gotData_ = gotData; }

private:
    void Work(const std::string& text);
    void Fail(const char* outcome, const char* reason);
    void Report(const std::string& outcome);
    void postNotification(const std::string& name, const std::string& text) const;
    // Takes the request's name off those in flight; it destroys nothing, whatever it is called.
    void DistroyTVEDataConnection() const;

    std::string url_;
    std::string number_;
    std::string name_;
    Json::Rpc::HttpClient transport_;
    std::atomic<bool> gotData_ = false;
    std::atomic<bool> reported_ = false;
};

}  // namespace tolvane
