// A call's reply as the server's bytes on the wire: status, headers and body, in whatever framing
// and encoding they claim. The call either fails with nothing kept, or gives a reply within the
// limit, however far it would expand.

#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <thread>

#include "engine/system/Mutex.h"
#include "framework/transport/HttpClient.h"
#include "fuzz/harness/Target.h"
#include "support/Gzip.h"

namespace {

using Json::Rpc::HttpClient;

constexpr char kRequest[] = R"({"id":1,"method":"GameData.getGameConfig","params":[]})";
constexpr int kReadingMilliseconds = 1000;

// Answers each connection with the bytes it was given, whatever the request, and closes it.
class WireServer {
public:
    WireServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener_, SOMAXCONN);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/server.php";
        std::thread([this] { Serve(); }).detach();
    }

    const std::string& url() const { return url_; }

    void Answer(std::string reply) {
        const engine::Lock lock(mutex_);
        reply_ = std::move(reply);
    }

private:
    void Serve() {
        for (;;) {
            const int connection = accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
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

    // Up to the end of its headers and as much of the body as they announce.
    static void ReadRequest(int connection) {
        std::string request;
        pollfd wanted{.fd = connection, .events = POLLIN, .revents = 0};
        while (!IsWhole(request) && poll(&wanted, 1, kReadingMilliseconds) > 0) {
            char piece[4096];
            const ssize_t length = recv(connection, piece, sizeof piece, 0);
            if (length <= 0) return;
            request.append(piece, length);
        }
    }

    static bool IsWhole(std::string_view request) {
        constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
        constexpr std::string_view kLength = "Content-Length: ";
        const size_t headers = request.find(kEndOfHeaders);
        if (headers == std::string::npos) return false;
        const size_t declared = request.find(kLength);
        size_t body = 0;
        if (declared < headers) {
            const char* digits = request.data() + declared + kLength.size();
            std::from_chars(digits, request.data() + headers, body);
        }
        return request.size() >= headers + kEndOfHeaders.size() + body;
    }

    std::string Reply() {
        const engine::Lock lock(mutex_);
        return reply_;
    }

    int listener_ = -1;
    std::string url_;
    engine::Mutex mutex_;
    std::string reply_;
};

std::string WithLength(const std::string& head, const std::string& body) {
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Chunked(const std::string& body) {
    const size_t half = body.size() / 2;
    const auto chunk = [](const std::string& piece) {
        char length[32];
        snprintf(length, sizeof length, "%zx\r\n", piece.size());
        return length + piece + "\r\n";
    };
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(body.substr(0, half)) +
           chunk(body.substr(half)) + "0\r\n\r\n";
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    const std::string config = Served("gameConfig.json");
    const std::string gzip = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n";
    return {
        WithLength("HTTP/1.1 200 OK\r\nContent-Type: application/json-rpc\r\n", config),
        Chunked(Served("crossPromos.json")),
        WithLength(gzip, test::Gzipped(config)),
        // Unpacks to twice the limit.
        WithLength(gzip, test::Gzipped(std::string(2 * HttpClient::kLongestReply, '['))),
        "HTTP/1.0 200 OK\r\n\r\n" + config,
        WithLength("HTTP/1.1 500 Internal Server Error\r\n", "<html>down</html>"),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const server = new WireServer;
    // Reused from call to call, as a channel's is.
    static auto* const client = new HttpClient(server->url());
    server->Answer(fuzz::Text(data, size));

    const int code = client->Send(kRequest);
    const std::string reply = client->RecvAll();
    EXPECT_LE(reply.size(), HttpClient::kLongestReply);
    if (code == CURLE_FILESIZE_EXCEEDED) {
        EXPECT_EQ(reply, "");
    }
    return 0;
}
