/*
 * Runs the HTTP client against servers on this machine and checks replies, time-outs, size limits,
 * kept connections and URL parsing. A call is a Send, which returns zero or an error code,
 * followed by a RecvAll, which takes the collected reply. The time-out settings are static and
 * shared by all clients, so tests shrink or stretch a "second" to go through long waits quickly.
 * Several helpers run a server on another thread, and the order in which they stop and join it
 * matters.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/system/Clock.h"
#include "engine/system/Mutex.h"
#include "framework/transport/HttpClient.h"
#include "framework/transport/Url.h"
#include "support/Gzip.h"
#include "support/TestServer.h"
#include "support/WireServer.h"

namespace {

using namespace std::chrono_literals;
using Json::Rpc::HttpClient;
using test::Fault;
using testing::HasSubstr;

constexpr char kRequest[] = R"({"id":1,"method":"User.getWorlds","params":["7"]})";

class HttpClientTest : public testing::Test {
protected:
    // Lets one call time out quickly: at 1 millisecond per second, 45 seconds pass in 45
    // milliseconds. The scale is put back before returning because it is static and would also
    // hurry the ordinary calls that follow.
    int SendToSilentServer() {
        server.Stall("");
        HttpClient::millisecondsPerSecond = 1;
        const int code = client.Send(kRequest);
        HttpClient::millisecondsPerSecond = 1000;
        // Frees the held request, so that the server can answer the next call.
        server.Release();
        return code;
    }

    // Comes before the client, whose address is built from it.
    test::TestServer server;
    HttpClient client{server.url() + "/server.php"};
};

TEST_F(HttpClientTest, PostsTheTextAndHandsOutTheReplyEvenBehindAProxy) {
    // Nothing is expected to listen on port 1, so a client that obeyed this proxy could not
    // connect. The no_proxy variables are removed because they could exempt this address and hide
    // that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    for (size_t call = 0; call < 2; ++call) {  // The second on a copy of the first's handle.
        ASSERT_EQ(client.Send(kRequest), 0);
        EXPECT_EQ(server.Requests().at(call).body, kRequest);
        EXPECT_THAT(client.RecvAll(), HasSubstr(R"("result":[])"));
        EXPECT_EQ(client.GetIPAddress(), "127.0.0.1");
    }

    std::string untouched = "kept";
    // RecvAll has already taken the reply, so there is nothing left and the text passed in stays
    // as it was.
    EXPECT_EQ(client.Recv(untouched), 0u);
    EXPECT_EQ(untouched, "kept");
    // A client without an address fails with its own code, which is not one of libcurl's.
    EXPECT_EQ(HttpClient().Send(kRequest), HttpClient::kNoAddress);
}

TEST_F(HttpClientTest, AFailedAttemptLeavesNothingInTheNextReply) {
    // The reply that is cut short matters most here: its first part has arrived and would stand
    // before "whole" if it were not dropped.
    for (const Fault fault : {Fault::ServerError, Fault::NotFound, Fault::CutShort}) {
        server.Break("", fault, 1);
        EXPECT_NE(client.Send(kRequest), 0);

        server.ReplyWith("", "whole", 1);
        EXPECT_EQ(client.Send(kRequest), 0);
        EXPECT_EQ(client.RecvAll(), "whole");
    }
}

TEST_F(HttpClientTest, SilenceLengthensTheTimeOutAndTheThirdForGood) {
    int silences = 0;
    // A silence raises the time-out to 60. A reply brings it back to 45 after the first and
    // second, but no longer after the third.
    for (const int afterNextReply : {45, 45, 60}) {
        EXPECT_EQ(SendToSilentServer(), CURLE_OPERATION_TIMEDOUT);
        EXPECT_EQ(HttpClient::timeoutTimer, 60);
        // The replies in between do not reset the count, so it reaches 3.
        EXPECT_EQ(HttpClient::timeOutCountInASession, ++silences);

        ASSERT_EQ(client.Send(kRequest), 0);
        EXPECT_EQ(HttpClient::timeoutTimer, afterNextReply);
    }
}

TEST_F(HttpClientTest, TheBaseClientConnectsASocket) {
    // A minimal subclass that opens a plain socket; its Recv is just a stub, as nothing is
    // received here.
    struct SocketClient : Json::Rpc::Client {
        using Client::Client;
        size_t Recv(std::string&) override { return 0; }
    } socket("127.0.0.1", tolvane::PortOfUrl(server.url()));

    EXPECT_TRUE(socket.Connect());
    socket.Close();
    server.Stop();
    EXPECT_FALSE(socket.Connect());
    // A failed connection leaves no stale socket from the earlier one.
    EXPECT_EQ(socket.GetSocket(), SocketClient::kNoSocket);
}

// The time-outs are generous until the reply begins, and only then shortened, so that a slow
// machine changes no outcome.
class StreamingReply : public testing::Test {
protected:
    // One part of a streamed reply and the time that goes by before it.
    struct Piece {
        // Before the piece, a real pause, cut short once the client has given up, and then so
        // much more time by the game's clock.
        std::chrono::milliseconds pause;
        int seconds;
        const char* text;
    };

    // Serves the pieces as one chunked reply and returns the code of the call that fetches them.
    // The given time scale applies from the moment the request reaches the server; until then the
    // caller's own scale holds.
    int Fetch(int millisecondsPerSecond, const std::vector<Piece>& pieces) {
        std::promise<void> clientDone;
        // Becomes ready once Send has returned. The server waits on it instead of sleeping, so a
        // pause of 30 seconds ends as soon as the client gives up.
        const std::shared_future<void> gaveUp = clientDone.get_future().share();
        const auto stream = [&](size_t, httplib::DataSink& sink) {
            HttpClient::millisecondsPerSecond = millisecondsPerSecond;
            for (const Piece& piece : pieces) {
                gaveUp.wait_for(piece.pause);
                // The clock moves before the piece is sent, so the client finds the new time when
                // the piece arrives.
                engine::Clock::AdvanceSeconds(piece.seconds);
                sink.os << piece.text;
            }
            sink.done();
            return true;
        };
        httplib::Server server;
        server.Post("/", [&](const httplib::Request&, httplib::Response& response) {
            // Of a type that is not compressed, which would hold the first piece back.
            response.set_chunked_content_provider("application/octet-stream", stream);
        });
        // Closes the connection after the reply, so that no idle connection holds up the end of
        // the server.
        server.set_keep_alive_max_count(1);
        const int port = server.bind_to_any_port("127.0.0.1");
        // Declared after the server and thus joined before it is destroyed.
        const std::jthread listener([&] { server.listen_after_bind(); });

        engine::Clock::SetSeconds(1000);
        client.ChangeAddress("http://127.0.0.1:" + std::to_string(port));
        const int code = client.Send(kRequest);
        // Must come before the listener is joined, or the handler would sit out its remaining
        // pauses first.
        clientDone.set_value();
        server.stop();
        return code;
    }

    HttpClient client;
};

TEST_F(StreamingReply, GetsAWholeTimeOutFromItsLatestPiece) {
    // A time-out of 1 at 60,000 milliseconds a second allows a whole minute until the reply
    // begins. From then on the same 1 means one real second.
    HttpClient::timeoutTimer = 1;
    HttpClient::millisecondsPerSecond = 60'000;
    // The first piece leaves two seconds, which the last comes well after; the second, which
    // comes a minute later by the clock, leaves more.
    const int code = Fetch(/*millisecondsPerSecond=*/1000,
                           {{0ms, 1, "first "}, {200ms, 60, "second "}, {2500ms, 0, "third"}});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(client.RecvAll(), "first second third");
}

TEST_F(StreamingReply, IsCutOffAfterThreeMinutesWithoutCountingAsSilence) {
    // An hour by the clock would push the limit far out, but it stops at three minutes, which is
    // 180 milliseconds at this scale. The second piece is due long after that.
    EXPECT_EQ(Fetch(/*millisecondsPerSecond=*/1, {{0ms, 3600, "first "}, {30s, 0, "second"}}),
              CURLE_OPERATION_TIMEDOUT);
    // What came before the cut can still be read.
    EXPECT_EQ(client.RecvAll(), "first ");
    EXPECT_EQ(HttpClient::timeoutTimer, 45);
    // A piece did arrive, so this is not a silence, and the time-out stays at 45 as well.
    EXPECT_EQ(HttpClient::timeOutCountInASession, 0);
}

// Answers every call with what `reply` makes of the response, and closes the connection after
// `callsPerConnection` calls.
class OneReplyServer {
public:
    // The port is bound before the thread starts, so the address is known at once. The constructor
    // returns only when the server is running, so that neither a call nor the stop in the
    // destructor can come too early.
    explicit OneReplyServer(std::function<void(httplib::Response&)> reply,
                            size_t callsPerConnection = 1) {
        server_.Post("/",
                     [this, reply](const httplib::Request& request, httplib::Response& response) {
                         // The server may run handlers on several threads, and the test reads the
                         // ports from its own.
                         const engine::Lock lock(mutex_);
                         callerPorts_.push_back(request.remote_port);
                         reply(response);
                     });
        server_.set_keep_alive_max_count(callsPerConnection);
        url_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Ends listen_after_bind; without it the join of the listener would never return.
    ~OneReplyServer() { server_.stop(); }

    const std::string& url() const { return url_; }
    // One for each call: the same for calls over one connection.
    std::vector<int> CallerPorts() {
        // Returns a copy made under the lock, so the caller can read it freely.
        const engine::Lock lock(mutex_);
        return callerPorts_;
    }

private:
    httplib::Server server_;
    std::string url_;
    engine::Mutex mutex_;
    std::vector<int> callerPorts_;
    // Declared last and so joined first, while the server, the mutex and the ports it uses still
    // exist.
    std::jthread listener_;
};

// Of a type that is not compressed again on the way.
constexpr char kBytes[] = "application/octet-stream";
constexpr size_t kLongest = HttpClient::kLongestReply;

void Plain(httplib::Response& response, size_t length) {
    response.set_content(std::string(length, 'x'), kBytes);
}

// The length is that of the decoded text; the bytes on the wire are far fewer. The header tells
// the client to decode them.
void Packed(httplib::Response& response, size_t length) {
    response.set_content(test::Gzipped(std::string(length, 'x')), kBytes);
    response.set_header("Content-Encoding", "gzip");
}

// Without a length; `endless` goes on for as long as it is read.
void Streamed(httplib::Response& response, size_t length) {
    response.set_chunked_content_provider(kBytes, [length](size_t offset, httplib::DataSink& sink) {
        // Pieces of 64 KiB, the last one shorter, so that the total is exactly `length`.
        const std::string piece(std::min<size_t>(64 << 10, length - offset), 'x');
        // Writing fails once the client has hung up, and returning false ends even an endless
        // reply.
        if (!sink.write(piece.data(), piece.size())) return false;
        if (offset + piece.size() == length) sink.done();
        return true;
    });
}

// So large that the offset never gets there and the stream never reports its end.
constexpr size_t kEndless = SIZE_MAX;

// Tries the limit itself and one byte more for each way of sending. The gzip pair shows that
// decoded bytes are counted, and the streamed replies that the limit holds where no length is
// announced.
TEST(LongReply, IsTakenUpToItsLimitAsDecodedAndFailsTheCallPastIt) {
    const std::tuple<const char*, void (*)(httplib::Response&, size_t), size_t> cases[] = {
        {"plain", Plain, kLongest},       {"plain", Plain, kLongest + 1},
        {"gzip", Packed, kLongest},       {"gzip", Packed, kLongest + 1},
        {"streamed", Streamed, kLongest}, {"streamed", Streamed, kLongest + 1},
        {"streamed", Streamed, kEndless},
    };
    for (const auto& [encoding, reply, length] : cases) {
        const OneReplyServer server([&](httplib::Response& response) { reply(response, length); });
        HttpClient client(server.url());
        const bool fits = length <= kLongest;
        EXPECT_EQ(client.Send(kRequest), fits ? CURLE_OK : CURLE_FILESIZE_EXCEEDED)
            << encoding << " " << length;
        // A reply that is too long leaves nothing to read, not even the part that fitted.
        EXPECT_EQ(client.RecvAll().size(), fits ? length : 0) << encoding << " " << length;
    }
}

TEST(Connection, IsKeptFromCallToCallWhileTheServerKeepsIt) {
    // Three calls are allowed on a connection and three are made, so the server does not close it
    // in between.
    OneReplyServer server([](httplib::Response& response) { Plain(response, 2); },
                          /*callsPerConnection=*/3);
    HttpClient client(server.url());
    for (int call = 0; call < 3; ++call) {
        ASSERT_EQ(client.Send(kRequest), CURLE_OK);
        EXPECT_EQ(client.RecvAll(), "xx");
    }
    const std::vector<int> ports = server.CallerPorts();
    // A new connection would normally come from another port, so equal ports mean that one served
    // all three calls.
    EXPECT_THAT(ports, testing::Each(ports.front()));
}

// libcurl keeps the last header of a call; a header line folded onto it in the next reply must not
// reach it. The address sanitizer sees it if it does.
TEST(WireReply, AFoldedFirstHeaderIsRefusedAndTheNextCallIsWhole) {
    // Sends its answer as raw bytes, which allows a reply that an ordinary HTTP server would not
    // produce.
    test::WireServer server;
    HttpClient client(server.url());
    const std::string ordinary = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Kept: yes\r\n\r\nok";
    // The line after the status begins with a space and so continues a header, but this reply has
    // none yet.
    const std::string folded = "HTTP/\"\n :\n";
    // The ordinary reply comes first to leave a header behind, and again last to show that the
    // client still works.
    for (const std::string& reply : {ordinary, folded, ordinary}) {
        server.Answer(reply);
        const int code = client.Send(kRequest);
        EXPECT_EQ(code == CURLE_OK, reply == ordinary) << code;
        EXPECT_EQ(client.RecvAll(), reply == ordinary ? "ok" : "");
    }
}

TEST(UrlTest, KnowsPortsAndThisDevice) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"http://game.example.com/server.php", 80, false},
        {"http://127.0.0.1:8123/server.php", 8123, true},
        {"http://localhost/a:9", 80, true},
        {"http://[::1]:81", 81, true},
        {"http://127.0.0.1.example.com", 80, false},
        {"", 80, false},
    };
    for (const auto& [url, port, loopback] : cases) {
        EXPECT_EQ(tolvane::PortOfUrl(url), port) << url;
        EXPECT_EQ(tolvane::IsLoopbackUrl(url), loopback) << url;
    }
}

}  // namespace
