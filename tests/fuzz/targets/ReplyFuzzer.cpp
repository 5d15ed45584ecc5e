// A call's reply as the server's bytes on the wire: status, headers and body, in whatever framing
// and encoding they claim. The call either fails with nothing kept, or gives a reply within the
// limit, however far it would expand.

#include <curl/curl.h>

#include "framework/transport/HttpClient.h"
#include "fuzz/harness/Target.h"
#include "support/Gzip.h"
#include "support/WireServer.h"

namespace {

using Json::Rpc::HttpClient;

constexpr char kRequest[] = R"({"id":1,"method":"GameData.getGameConfig","params":[]})";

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
    static auto* const server = new test::WireServer;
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
