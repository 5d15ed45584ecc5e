/*
 * Listens on a loopback port and answers from one thread, one connection at a time: read the
 * request, send the bytes set by `Answer`, close. The mutex guards that reply, which the test may
 * change while the thread serves. Before `Answer` is called the reply is empty, and a connection
 * closes without a byte.
 */
#include "support/WireServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>

namespace test {
namespace {

constexpr int kReadingMilliseconds = 1000;

// With the blank line found at byte 40 and a declared length of 5, the request is whole at 40 + 4
// + 5 = 49 bytes. Without a declared length the body counts as empty.
bool IsWhole(std::string_view request) {
    constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t headers = request.find(kEndOfHeaders);
    if (headers == std::string::npos) return false;
    const size_t declared = request.find(kLength);
    size_t body = 0;
    // `npos` is larger than `headers`, so this is false both for a missing length and for one
    // found in the body.
    if (declared < headers) {
        const char* digits = request.data() + declared + kLength.size();
        std::from_chars(digits, request.data() + headers, body);
    }
    return request.size() >= headers + kEndOfHeaders.size() + body;
}

// Up to the end of its headers and as much of the body as they announce.
void ReadRequest(int connection) {
    std::string request;
    pollfd wanted{.fd = connection, .events = POLLIN, .revents = 0};
    while (!IsWhole(request) && poll(&wanted, 1, kReadingMilliseconds) > 0) {
        char piece[4096];
        const ssize_t length = recv(connection, piece, sizeof piece, 0);
        if (length <= 0) return;
        request.append(piece, length);
    }
}

}  // namespace

WireServer::WireServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, SOMAXCONN);
    // The port was left at 0, so the system chose one; this reads it back.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/server.php";
    serving_ = std::thread([this] { Serve(); });
}

WireServer::~WireServer() {
    // Set before the shutdown, so that the woken thread sees it and returns.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);  // Wakes the waiting accept.
    serving_.join();
    close(listener_);
}

void WireServer::Answer(std::string reply) {
    const engine::Lock lock(mutex_);
    reply_ = std::move(reply);
}

void WireServer::Serve() {
    for (;;) {
        const int connection = accept(listener_, nullptr, nullptr);
        if (stopping_) {
            if (connection >= 0) close(connection);
            return;
        }
        if (connection < 0) continue;
        // Closing with unread bytes could reset the connection and lose the reply.
        ReadRequest(connection);
        const std::string reply = Reply();
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t piece =
                send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (piece <= 0) break;
            sent += piece;
        }
        shutdown(connection, SHUT_WR);
        close(connection);
    }
}

std::string WireServer::Reply() {
    const engine::Lock lock(mutex_);
    return reply_;
}

}  // namespace test
