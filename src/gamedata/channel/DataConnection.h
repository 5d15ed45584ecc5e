#pragma once

#include <memory>
#include <string>

namespace engine {
class Object;
}

namespace slots {

// Runs on the worker and says whether a reply is one. A reply that fails counts as "ERROR".
using ReplyCheck = bool (*)(const std::string& reply);

// One request channel to the game server. It sends one text at a time on a worker, tries a failed
// send once more, and posts the outcome as a string under the name that the requester chose: the
// reply, "ERROR", or "SKIP" at once while it is busy. The sixth "ERROR" in a row is posted as
// `notification::kServerConnectionLost` instead. Requesters use it through a `ServerCall`.
class DataConnection {
public:
    static constexpr char kSkip[] = "SKIP";
    static constexpr char kError[] = "ERROR";

    explicit DataConnection(ReplyCheck check = nullptr);
    DataConnection(const DataConnection&) = delete;
    DataConnection& operator=(const DataConnection&) = delete;
    // Abandons the request in flight.
    ~DataConnection();

    // The server's base URL, to which "/assets" paths are appended.
    static std::string GetServerURL();
    // The name under which the requester of `name` alone hears of its sixth failure.
    static std::string GaveUpName(const std::string& name) { return name + "/gaveUp"; }

    void SendData(std::string text, std::string name);
    // Posts an outcome of the request in flight; without one, nothing.
    void postNotification(const std::string& name, std::string text);
    // False for a "SKIP", and for an outcome that a purge or a later request has overtaken while
    // it waited for delivery.
    bool IsLatestOutcome(const engine::Object* payload) const;

    // Lowering the flag purges the channel: the request in flight reports nothing.
    void setIsThreadRunning(bool running);
    bool getIsThreadRunning() const;
    void setNotificationToBeFired(std::string name);
    std::string getNotificationToBeFired() const;

private:
    // What the channel shares with its workers, which may outlive it.
    struct Line;

    std::shared_ptr<Line> line_;
};

}  // namespace slots
