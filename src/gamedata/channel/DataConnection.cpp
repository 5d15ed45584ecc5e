/*
 * Carries one request at a time to the server on detached workers. `SendData` marks the line busy
 * and numbers the request; the worker sends it, checks the reply and passes the outcome to
 * `Finish`, which posts it only while that number is the latest. Raising the number is therefore
 * all it takes to abandon a request. A worker takes `mutex` while it holds `transportMutex`, so
 * the reverse order could deadlock.
 */
#include "gamedata/channel/DataConnection.h"

#include "Notifications.h"
#include "Settings.h"
#include "engine/core/String.h"
#include "engine/system/Log.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/transport/HttpClient.h"
#include "framework/transport/Url.h"

namespace slots {
namespace {

constexpr int kAttempts = 2;
constexpr int kErrorsUntilLost = 6;
// Never equal to `latestRequest`, which starts at 0 and only rises, so a "SKIP" never passes for
// the latest outcome.
constexpr int64_t kNoRequest = -1;

struct Request {
    int64_t number;
    std::string endpoint;
    std::string text;
};

// Carries its request's number along, so that staleness can still be checked on delivery.
struct Outcome : engine::String {
    Outcome(std::string text, int64_t request) : String(std::move(text)), request(request) {}

    const int64_t request;
};

void PostOutcome(const std::string& name, std::string text, int64_t request) {
    tolvane::TVENotificationCenter::sharedNotificationCenter()->postNotification(
        name, engine::MakeRef<Outcome>(std::move(text), request));
}

}  // namespace

struct DataConnection::Line {
    void MethodForThread(const Request& request) { Finish(request.number, Exchange(request)); }
    std::string Exchange(const Request& request);
    bool IsWanted(int64_t request);
    void Finish(int64_t request, std::string outcome);
    // With `mutex` held.
    void Post(const std::string& name, std::string text, int64_t request);

    ReplyCheck check = nullptr;

    engine::Mutex mutex;
    std::string notificationName;
    bool running = false;
    int errorsInARow = 0;
    int64_t latestRequest = 0;

    // Held for a whole exchange: an abandoned worker may still be using the transport.
    engine::Mutex transportMutex;
    Json::Rpc::HttpClient transport;
};

std::string DataConnection::Line::Exchange(const Request& request) {
    // The successor of an abandoned request waits here until the old worker is done with the
    // transport.
    const engine::Lock lock(transportMutex);
    transport.ChangeAddress(request.endpoint);
    transport.ChangePort(tolvane::PortOfUrl(request.endpoint));

    // An abandoned text is not sent any more, so it can never overtake its successor.
    for (int attempt = 1; attempt <= kAttempts && IsWanted(request.number); ++attempt) {
        if (transport.Send(request.text) == 0) {
            std::string reply = transport.RecvAll();
            // Only a failed send is repeated. After a successful one, an empty or rejected reply
            // ends the exchange, since sending again could make the server carry out the call
            // twice.
            return reply.empty() || (check && !check(reply)) ? kError : reply;
        }
        engine::LogFailure("Error %d : while sending data!", attempt);
    }
    // Reached after two failed sends, or once the request is abandoned; `Finish` then drops this
    // text.
    return kError;
}

bool DataConnection::Line::IsWanted(int64_t request) {
    const engine::Lock lock(mutex);
    return request == latestRequest;
}

// One locked step, so that a handler's resend never finds the channel still busy.
void DataConnection::Line::Finish(int64_t request, std::string outcome) {
    const engine::Lock lock(mutex);
    // A late worker must not lower `running`, which may already stand for its successor.
    if (request != latestRequest) return;

    running = false;
    Post(notificationName, std::move(outcome), request);
}

void DataConnection::Line::Post(const std::string& name, std::string text, int64_t request) {
    // Any other text restarts the count, "SKIP" included.
    errorsInARow = text == kError ? errorsInARow + 1 : 0;
    if (errorsInARow < kErrorsUntilLost) return PostOutcome(name, std::move(text), request);

    // Five errors in a row go out under the plain name; the sixth lands here, and counting starts
    // afresh.
    errorsInARow = 0;
    PostOutcome(GaveUpName(name), std::move(text), request);
    tolvane::Post(notification::kServerConnectionLost);
}

DataConnection::DataConnection(ReplyCheck check) : line_(std::make_shared<Line>()) {
    line_->check = check;
}

// Does not wait for a worker. Its outcome is dropped, and its own share of `line_` keeps the state
// alive until it ends.
DataConnection::~DataConnection() { setIsThreadRunning(false); }

std::string DataConnection::GetServerURL() { return settings::ServerUrl(); }

void DataConnection::SendData(std::string text, std::string name) {
    Request request{kNoRequest, GetServerURL() + settings::kServerRpcPath, std::move(text)};
    {
        const engine::Lock lock(line_->mutex);
        // The refusal goes to the new requester's name; the stored name still belongs to the
        // request in flight.
        if (line_->running) return line_->Post(name, kSkip, kNoRequest);

        line_->running = true;
        line_->notificationName = std::move(name);
        request.number = ++line_->latestRequest;
    }
    // The worker holds the `Line` and a copy of the request, never `this`, because the channel may
    // be destroyed first.
    if (!engine::Thread::Detach([line = line_, request] { line->MethodForThread(request); })) {
        // Without a worker the line would stay busy for ever. `Finish` takes the mutex itself, so
        // this comes after the locked block.
        line_->Finish(request.number, kError);
    }
}

void DataConnection::postNotification(const std::string& name, std::string text) {
    const engine::Lock lock(line_->mutex);
    // The line stays busy, and the worker still reports its own outcome later unless it is
    // abandoned.
    if (line_->running) line_->Post(name, std::move(text), line_->latestRequest);
}

bool DataConnection::IsLatestOutcome(const engine::Object* payload) const {
    // A null payload or one of another type gives null here, and so false.
    const auto* outcome = dynamic_cast<const Outcome*>(payload);
    return outcome && line_->IsWanted(outcome->request);
}

void DataConnection::setIsThreadRunning(bool running) {
    const engine::Lock lock(line_->mutex);
    line_->running = running;
    // With request 7 in flight the number becomes 8, so the worker's `Finish(7)` does nothing and
    // the next request is 9.
    if (!running) ++line_->latestRequest;
}

bool DataConnection::getIsThreadRunning() const {
    const engine::Lock lock(line_->mutex);
    return line_->running;
}

void DataConnection::setNotificationToBeFired(std::string name) {
    const engine::Lock lock(line_->mutex);
    // `Finish` reads the name only at the end, so this also redirects a request already in flight.
    line_->notificationName = std::move(name);
}

std::string DataConnection::getNotificationToBeFired() const {
    const engine::Lock lock(line_->mutex);
    return line_->notificationName;
}

}  // namespace slots
