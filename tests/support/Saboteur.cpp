/*
 * Stands between the HTTP server and its real handler, and records, delays or spoils requests.
 * `Intercept` runs for a request and consults two lists of rules, one for stalls and one for
 * faults, each rule good for a number of matches. The test's side adds rules, waits for requests
 * and releases those held. One mutex guards all this state, and one condition variable carries
 * news both ways.
 */
#include "support/Saboteur.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "server/JsonText.h"

namespace test {
namespace {

using httplib::Request;
using httplib::Response;
using Answer = Saboteur::Answer;

// How long `WaitForRequests` waits before it returns false.
constexpr std::chrono::seconds kPatience(20);

// A plain substring of the path or the body; the range is not looked at.
bool Matches(const ServerRequest& request, const std::string& match) {
    return request.path.find(match) != std::string::npos ||
           request.body.find(match) != std::string::npos;
}

// A body that is not a JSON call leaves method and params empty, and the request is recorded all
// the same.
ServerRequest WithCallParsed(ServerRequest request) {
    const auto call = desktop::ParseJson(request.body);
    if (call && call->isObject() && (*call)["method"].isString()) {
        request.method = (*call)["method"].asString();
        request.params = (*call)["params"];
    }
    return request;
}

// Announces the whole body, sends half of what was asked for and drops the connection.
void DropHalfWay(Response& response) {
    const std::string body = std::exchange(response.body, {});
    // Nothing can be cut from an empty reply, so it goes out as it is.
    if (body.empty()) return;
    // The content provider brings its own type header, so the old one is removed first.
    response.headers.erase("Content-Type");
    response.set_content_provider(body.size(), "application/octet-stream",
                                  [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // For a body of 1000 bytes asked for in full, 1000 are
                                      // announced and 500 sent. Returning false then ends the
                                      // connection.
                                      const std::string half = body.substr(offset, length / 2);
                                      sink.write(half.data(), half.size());
                                      return false;
                                  });
}

// The HTTP library applies a request's range after the handler, to whatever the reply holds.
void ForgetRange(const Request& request) { const_cast<Request&>(request).ranges.clear(); }

void Refuse(const Request& request, Response& response, const Answer&) {
    ForgetRange(request);
    // With an empty body `DropHalfWay` would return early and an ordinary reply would go out. The
    // handler is not called, so the server does nothing for this request.
    response.body.push_back(0);  // Half of which is nothing.
    DropHalfWay(response);
}

void CutShort(const Request&, Response& response, const Answer& answer) {
    // The server does its work, and only the reply is lost. The range stays, so a resumed download
    // is cut at half of the part it asked for.
    answer();
    DropHalfWay(response);
}

void IgnoreRange(const Request& request, Response&, const Answer& answer) {
    // The client asked for a part but gets the whole reply from byte 0.
    ForgetRange(request);
    answer();
}

constexpr size_t kGigabyte = size_t{1} << 30;

bool SendPiece(size_t offset, size_t length, httplib::DataSink& sink) {
    // `length` is the total at which to stop, not what remains; a piece has at most 64 KiB. The
    // write fails once the client has gone, which ends the sending.
    const std::string piece(std::min<size_t>(length - offset, 64 << 10), 'x');
    return sink.write(piece.data(), piece.size());
}

void Endless(const Request& request, Response& response, const Answer&) {
    ForgetRange(request);
    // Chunked, so no length is announced, and the provider does not declare itself done.
    response.set_chunked_content_provider(
        "application/octet-stream",
        [](size_t offset, httplib::DataSink& sink) { return SendPiece(offset, SIZE_MAX, sink); });
}

void Overstated(const Request& request, Response& response, const Answer&) {
    ForgetRange(request);
    // Here the length of a gigabyte is announced before the first byte, so a client can refuse by
    // the header alone.
    response.set_content_provider(kGigabyte, "application/octet-stream",
                                  [](size_t offset, size_t, httplib::DataSink& sink) {
                                      return SendPiece(offset, kGigabyte, sink);
                                  });
}

void Corrupt(const Request&, Response& response, const Answer& answer) {
    answer();
    // Flips all bits and keeps the length: 0x1F becomes 0xE0.
    for (char& byte : response.body) byte = static_cast<char>(~byte);
}

}  // namespace

Saboteur::Mischief Saboteur::MischiefOf(Fault fault) {
    switch (fault) {
        case Fault::Refuse: return Refuse;
        case Fault::CutShort: return CutShort;
        case Fault::ServerError: return Replying(500, "<html>Internal Server Error</html>");
        case Fault::NotFound: return Replying(404, "<html>Not Found</html>");
        case Fault::Nonsense: return Replying(200, "<html>Welcome to the hotel network</html>");
        case Fault::EmptyReply: return Replying(200, "");
        case Fault::RpcError:
            // The HTTP status is a success; only the JSON body tells of the error.
            return Replying(200, R"({"id":1,"error":{"code":-32603,"message":"out of order"}})");
        case Fault::IgnoreRange: return IgnoreRange;
        case Fault::Corrupt: return Corrupt;
        case Fault::Endless: return Endless;
        case Fault::Overstated: return Overstated;
    }
    return nullptr;
}

Saboteur::Mischief Saboteur::Replying(int status, std::string text) {
    // Captured by value, since the rule outlives this call. The handler is not called.
    return [status, text](const Request& request, Response& response, const Answer&) {
        ForgetRange(request);
        response.status = status;
        response.set_content(text, "application/octet-stream");
    };
}

void Saboteur::Intercept(const Request& request, Response& response, const Answer& answer) {
    const ServerRequest seen{request.path, request.get_header_value("Range"), request.body, {}, {}};
    std::unique_lock lock(mutex_);
    // Recorded before any stall, so that `WaitForRequests` can see a request that is being held.
    if (recording_) requests_.push_back(WithCallParsed(seen));
    // The pointer must stay good while other requests are added and `Release` reverses the order.
    Stalled* stall = Spend(stalls_, seen) ? &stalled_.emplace_back() : nullptr;
    changed_.notify_all();
    if (stall) changed_.wait(lock, [stall] { return stall->released; });
    // Chosen after the stall, so `Spoil` and `Mend` still affect a request that is being held. The
    // mischief is copied under the lock, because `Mend` may clear the rules while it runs.
    const Rule* fault = Spend(faults_, seen);
    const Mischief mischief = fault ? fault->mischief : nullptr;
    // Other requests can be recorded, stalled or answered while this one is.
    lock.unlock();

    mischief ? mischief(request, response, answer) : answer();

    if (!stall) return;
    lock.lock();
    // `Release` waits for this and may then discard the entry, so the entry must not be touched
    // once the lock is gone.
    stall->answered = true;
    changed_.notify_all();
}

void Saboteur::Spoil(const std::string& match, int times, Mischief mischief) {
    const std::lock_guard lock(mutex_);
    faults_.push_back({match, times, std::move(mischief)});
}

void Saboteur::Mend() {
    // Stalls remain, as do faults already picked for a running request.
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

void Saboteur::Stall(const std::string& match, int times) {
    const std::lock_guard lock(mutex_);
    stalls_.push_back({match, times, nullptr});
}

void Saboteur::Release(bool newestFirst) {
    std::unique_lock lock(mutex_);
    // The rules go first, so that no further request is caught while the held ones are let go.
    stalls_.clear();
    if (newestFirst) stalled_.reverse();
    for (Stalled& stall : stalled_) {
        stall.released = true;
        changed_.notify_all();
        // One at a time, so the handler's order is certain: with A, B and C held, newest first
        // gives C, B, A. The wait gives up the lock, which `Intercept` needs to go on. Answered
        // means that the reply is made up, not that the client has it.
        changed_.wait(lock, [&stall] { return stall.answered; });
    }
    stalled_.clear();
}

std::vector<ServerRequest> Saboteur::Requests(const std::string& match) {
    const std::lock_guard lock(mutex_);
    std::vector<ServerRequest> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [&](const ServerRequest& request) { return Matches(request, match); });
    return matching;
}

bool Saboteur::WaitForRequests(const std::string& match, size_t count) {
    const auto matches = [&](const ServerRequest& request) { return Matches(request, match); };
    std::unique_lock lock(mutex_);
    // Counts all recorded requests, including those from before the call, so it may return at
    // once. After `StopRecording` the count no longer grows.
    return changed_.wait_for(lock, kPatience, [&] {
        return static_cast<size_t>(std::ranges::count_if(requests_, matches)) >= count;
    });
}

void Saboteur::StopRecording() {
    const std::lock_guard lock(mutex_);
    recording_ = false;
}

// The first matching rule with uses left wins, and used-up rules stay in the list. With one rule
// for 1 use and a second for 2, both matching, the fourth request passes untouched. The caller
// must hold the mutex for as long as it uses the pointer.
const Saboteur::Rule* Saboteur::Spend(std::vector<Rule>& rules, const ServerRequest& request) {
    for (Rule& rule : rules) {
        if (rule.times <= 0 || !Matches(request, rule.match)) continue;
        --rule.times;
        return &rule;
    }
    return nullptr;
}

}  // namespace test
