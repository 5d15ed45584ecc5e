/*
 * Sends one request on a detached thread and posts its outcome, either the reply or an error text,
 * as a notification. `SendDataToServer` records the name as in flight, makes the connection and
 * starts `Work`, which sends and collects the reply. Success, failure and time-out all end in
 * `Report`, where the first outcome wins, the name is released and the notification goes out.
 */
#include "framework/transport/TVEDataConnection.h"

#include "engine/system/Log.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/transport/CurlHandle.h"
#include "framework/transport/TVEDataConnectionContainer.h"
#include "framework/transport/Url.h"

namespace tolvane {
namespace {

// Atomic, so that connections made on several threads at once get different numbers. The first is
// 1.
std::atomic<uint64_t> connectionsMade = 0;

TVEDataConnectionContainer& InFlight() {
    return *TVEDataConnectionContainer::sharedTVEDataConnections();
}

// Makes a handle and discards it. This shows whether libcurl could be set up, not whether a server
// can be reached.
bool IsNetworkingAvailable() { return CurlHandle().get() != nullptr; }

}  // namespace

TVEDataConnection::TVEDataConnection(std::string url)
    : url_(std::move(url)), number_(std::to_string(++connectionsMade)) {}

// Returns null, with nothing sent, when the container does not take the name.
engine::Ref<TVEDataConnection> TVEDataConnection::SendDataToServer(const std::string& url,
                                                                   const std::string& text,
                                                                   const std::string& name) {
    // Recorded first, since the worker may be done before this returns.
    if (!InFlight().SetCurrentTVEDataConnections(name)) return nullptr;

    auto connection = engine::MakeRef<TVEDataConnection>(url);
    connection->SendData(text, name);
    return connection;
}

void TVEDataConnection::SendData(const std::string& text, const std::string& name) {
    transport_.ChangeAddress(url_);
    // The client's port overrides the one in the URL, so it is taken from that same URL.
    transport_.ChangePort(PortOfUrl(url_));
    engine::Log("Notification Received : %s", name.c_str());
    engine::Log("STARTING THREAD FROM GAME");
    // Must be set before the thread starts, because the worker reads it when it reports.
    name_ = name;
    // The captured reference keeps the connection alive if the caller drops its own, and the text
    // is copied because the caller's string may be gone by the time it is sent.
    const auto work = [self = engine::Ref(this), text] { self->Work(text); };
    // When no thread starts, the failure is posted from here, before the caller has the connection
    // in hand.
    if (!engine::Thread::Detach(work)) Report(kDCSendError);
}

void TVEDataConnection::Work(const std::string& text) {
    engine::Log("Thread started/n");
    if (!IsNetworkingAvailable()) {
        engine::LogFailure("Networking initialization: %s", "failed");
        return Report(kDCNoNetwork);
    }
    engine::Log("Sent: %s", text.c_str());
    // Covers a missing address, libcurl's errors and a status of 400 or more.
    if (transport_.Send(text) != 0) return Fail(kDCSendError, "while sending data!");

    const std::string reply = transport_.RecvAll();
    // An exchange that succeeds with an empty body still counts as a failure, with its own
    // outcome.
    if (reply.empty()) return Fail(kDCResponseError, "while receiving data!");

    // Set before reporting, so a time-out that comes later does nothing, not even log.
    setGotData(true);
    engine::Log("Received: %s", reply.c_str());
    engine::Log("Firing from DataConnection : %s,response %s", name_.c_str(), reply.c_str());
    Report(reply);
    engine::Log("Thread ended/n");
}

void TVEDataConnection::setTimeOutRequest() {
    // The worker is not stopped. It runs to its end, and its own outcome is then dropped by
    // `Report`.
    if (!gotData_) Fail(kDCResponseTimeOut, "Request Time Out");
}

void TVEDataConnection::Fail(const char* outcome, const char* reason) {
    engine::LogFailure("Error: %s", reason);
    Report(outcome);
}

void TVEDataConnection::Report(const std::string& outcome) {
    // After a time-out the name may belong to a newer request, which a late reply must leave alone.
    if (reported_.exchange(true)) return;
    // Releasing the name before posting means it is no longer in flight when listeners hear of the
    // outcome.
    DistroyTVEDataConnection();
    postNotification(name_, outcome);
}

void TVEDataConnection::postNotification(const std::string& name, const std::string& text) const {
    // Name "scores" on the seventh connection is posted as "scores7", so listeners must use the
    // number too.
    Post(name + number_, text);
}

void TVEDataConnection::DistroyTVEDataConnection() const {
    InFlight().RemoveCurrentTVEDataConnections(name_);
}

}  // namespace tolvane
