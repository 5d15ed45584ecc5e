#include "server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <stdexcept>

#include "Settings.h"
#include "engine/core/Text.h"
#include "server/ContentFolder.h"
#include "server/Methods.h"
#include "server/PlayerStore.h"
#include "server/RpcDispatcher.h"

namespace desktop {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr int kNoStatus = -1;
constexpr ssize_t kOpenEnd = -1;
constexpr size_t kWorkerThreads = 16;

// The library sets SIGPIPE to be ignored. A Java machine in this process has a handler of its own
// that does the same, and complains when that is replaced.
std::unique_ptr<httplib::Server> MakeHttpServer() {
    struct sigaction before = {};
    sigaction(SIGPIPE, nullptr, &before);
    auto server = std::make_unique<httplib::Server>();
    if (before.sa_handler != SIG_DFL) sigaction(SIGPIPE, &before, nullptr);
    return server;
}

// The library cuts out the ranges that were asked for, but announces an end past the file as it
// was given. It offers no other way to correct that than through the request.
void EndRangesWithin(const httplib::Request& request, ssize_t size) {
    for (auto& [first, last] : const_cast<httplib::Request&>(request).ranges) {
        if (first != kOpenEnd && last >= size) last = kOpenEnd;
    }
}

// The library bounds a body of a declared length itself, but not a chunked one. False, with the
// status set, when there is no whole body within the limit.
bool ReadBody(const httplib::ContentReader& read, httplib::Response& response, std::string& body) {
    bool tooLong = false;
    const bool whole = read([&](const char* data, size_t length) {
        tooLong = length > GameServer::kLongestRequest - body.size();
        if (!tooLong) body.append(data, length);
        return !tooLong;
    });
    if (tooLong) response.status = kPayloadTooLarge;
    if (!whole && response.status == kNoStatus) response.status = kBadRequest;
    return whole;
}

}  // namespace

// What lies behind the two paths.
struct GameServer::Routes {
    explicit Routes(const Options& options)
        : content(options.contentFolder, options.dataFolder), players(options.dataFolder) {
        AddContentMethods(dispatcher, content);
        AddPlayerMethods(dispatcher, players);
        AddBonusMethods(dispatcher, players);
    }

    void Answer(const httplib::Request& request, httplib::Response& response) const {
        if (request.method == "POST") {
            response.set_content(dispatcher.Answer(request.body), "application/json-rpc");
        } else if (const auto file = FindAsset(request.path)) {
            EndRangesWithin(request, std::ssize(*file));
            response.set_content(*file, "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
    }

    std::optional<std::string> FindAsset(const std::string& path) const {
        const std::string prefix = std::string(settings::kServerAssetsPath) + "/";
        if (!path.starts_with(prefix)) return std::nullopt;
        return content.Asset(path.substr(prefix.size()));
    }

    ContentFolder content;
    PlayerStore players;
    RpcDispatcher dispatcher;
};

std::string GameServer::BuiltContentFolder() { return VIROD_SERVER_CONTENT; }

GameServer::GameServer(const Options& options)
    : routes_(std::make_unique<Routes>(options)), http_(MakeHttpServer()) {
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // Each of the game's many channels would keep a connection open, and with it a worker; and
    // stopping would wait for them all to time out.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    http_->set_payload_max_length(kLongestRequest);
    Route(options.interceptor);
    Bind(options.port);

    listener_ = std::thread([this] { http_->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!http_->is_running()) std::this_thread::yield();
}

GameServer::~GameServer() {
    http_->stop();
    listener_.join();
}

std::string GameServer::url() const { return engine::Format("http://%s:%d", kLoopback, port_); }

void GameServer::Route(const Interceptor& interceptor) {
    using Handling = httplib::Server::HandlerResponse;
    const auto handle = [this, interceptor](const auto& request, auto& response) {
        const auto answer = [&] { routes_->Answer(request, response); };
        interceptor ? interceptor(request, response, answer) : answer();
    };
    http_->Post(settings::kServerRpcPath,
                [handle](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& read) {
                    httplib::Request whole = request;
                    if (ReadBody(read, response, whole.body)) handle(whole, response);
                });
    // Not a pattern, since matching a very long path against one can overflow the stack. Any other
    // call is answered here, before the library would read a body of any length.
    http_->set_pre_routing_handler([handle](const auto& request, auto& response) {
        if (request.method == "POST" && request.path == settings::kServerRpcPath) {
            return Handling::Unhandled;
        }
        if (request.method == "GET" || request.method == "HEAD") {
            handle(request, response);
        } else {
            response.status = kNotFound;
        }
        return Handling::Handled;
    });
}

void GameServer::Bind(int port) {
    // The library's own options would let a second server share the port unnoticed.
    http_->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });
    if (port == 0) {
        port_ = http_->bind_to_any_port(kLoopback);
    } else if (http_->bind_to_port(kLoopback, port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error(engine::Format("cannot listen on port %d", port));
    // With the library's backlog of five, a burst of requests stalls one of them for a second.
    listen(socket_, SOMAXCONN);
}

}  // namespace desktop
