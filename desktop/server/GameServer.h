#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace desktop {

// The local game server: JSON-RPC at "/server.php" and files below "/assets", on loopback only.
// It serves from its construction to its destruction, and reads time from `engine::Clock`.
class GameServer {
public:
    // Stands between a request and the server, which `answer` calls in. Tests misbehave here.
    using Interceptor = std::function<void(const httplib::Request&, httplib::Response&,
                                           const std::function<void()>& answer)>;

    // Of a call's body, which a longer one is refused without being read.
    static constexpr size_t kLongestRequest = 1 << 20;

    struct Options {
        int port = 0;  // 0 picks a free one.
        // Holds the players' database, and the operator's changes to the content. Is created.
        std::string dataFolder = {};
        std::string contentFolder = BuiltContentFolder();
        Interceptor interceptor = nullptr;
    };

    // Where the asset build puts the server's content.
    static std::string BuiltContentFolder();

    // Throws `std::runtime_error` when the port or the database cannot be had.
    explicit GameServer(const Options& options);
    // Answers the requests under way first.
    ~GameServer();

    int port() const { return port_; }
    // The base URL, without a closing slash.
    std::string url() const;

private:
    struct Routes;

    void Route(const Interceptor& interceptor);
    void Bind(int port);

    std::unique_ptr<Routes> routes_;
    std::unique_ptr<httplib::Server> http_;
    int socket_ = -1;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace desktop
