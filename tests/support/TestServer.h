#pragma once

#include <json/value.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace desktop {
class GameServer;
class PlayerStore;
}  // namespace desktop

namespace test {

class Saboteur;

enum class Fault {
    Refuse,       // The connection is dropped; the call has no effect.
    CutShort,     // The call takes effect, and the connection is dropped half way into the reply.
    ServerError,  // HTTP 500 with an error page.
    NotFound,     // HTTP 404 with an error page.
    Nonsense,     // HTTP 200 with a text that is not JSON.
    EmptyReply,   // HTTP 200 with nothing.
    RpcError,     // A well-formed reply with an "error".
    IgnoreRange,  // A file is sent whole although the rest of it was asked for.
    Corrupt,      // A file arrives at its full length with wrong bytes.
    Endless,      // A file is sent in pieces without a length, for as long as it is read.
    Overstated,   // A file announces a gigabyte, and sends it for as long as it is read.
};

// One request as it reached the server.
struct ServerRequest {
    std::string path;
    std::string range;  // The "Range" header.
    std::string body;
    std::string method;  // Both of a JSON-RPC call; else empty and null.
    Json::Value params;
};

// The real game server, with the game's content, on a free port and a temporary folder. While it
// lives it is the game's server (`settings::ServerUrl`).
//
// A `match` picks the requests whose path or body contains it: "User.addCoin", "totalSpin",
// "petsonboard". The empty one picks them all.
class TestServer {
public:
    static constexpr int kAlways = INT_MAX;
    // The game id that the first device to ask is given.
    static constexpr char kFirstPlayer[] = "1000000001";

    TestServer();
    ~TestServer();

    const std::string& url() const { return url_; }
    // Closes the port, so that connections are refused; opens the same one on the same data.
    void Stop();
    void Start();

    // The next `times` matching requests meet the fault.
    void Break(const std::string& match, Fault fault, int times = kAlways);
    // The next `times` matching requests get this reply, and have no effect.
    void ReplyWith(const std::string& match, const std::string& reply, int times = kAlways);
    // Matching requests wait, without effect so far, until they are released.
    void Stall(const std::string& match, int times = kAlways);
    // Ends all stalling, and returns once the waiting requests have taken effect in that order.
    void Release();
    void ReleaseNewestFirst();
    // Ends every fault and made-up reply.
    void Mend();

    // In the order of arrival, whatever became of them.
    std::vector<ServerRequest> Requests(const std::string& match = "") const;
    // Whether that many matching requests have arrived, or do within a few seconds.
    bool WaitForRequests(const std::string& match, size_t count = 1) const;
    // For runs of very many requests.
    void StopRecording();

    // The record as the server sends it: {"coins": {"N": "500"}, "pushids_": ["a"], …}.
    Json::Value Record(const std::string& user = kFirstPlayer) const;
    // The text of one "N" or "S" field; empty when the record lacks it.
    std::string Field(const std::string& key, const std::string& user = kFirstPlayer) const;
    std::vector<std::string> UnlockedMachines(const std::string& user = kFirstPlayer) const;
    // Replaces the record by this JSON text.
    void PlantRecord(const std::string& record, const std::string& user = kFirstPlayer);
    // A returning player who has just had the daily bonus: no welcome and no scratch card.
    void PlantPlayer(int64_t coins, int xp = 0, const std::string& user = kFirstPlayer);

    // Merges a JSON text into "gameConfig.json", "content.json", "crossPromos.json" or
    // "catalogue.json", as an operator would: Edit("gameConfig.json", R"({"forceUpdate": 1})").
    // A later edit of the same file takes the place of an earlier one.
    void Edit(const std::string& file, const std::string& changes);
    // Serves these bytes at url() + "/assets/" + path.
    void PutAsset(const std::string& path, const std::string& content);

private:
    TemporaryFolder folder_;
    std::unique_ptr<Saboteur> saboteur_;
    std::unique_ptr<desktop::PlayerStore> store_;
    std::unique_ptr<desktop::GameServer> server_;
    int port_ = 0;
    std::string url_;
};

// Gives `slots::GameData` the game's own content, as the loading screen does but with no server.
// `changes` is merged into it as by `TestServer::Edit`.
void LoadGameContent(const std::string& changes = "{}");

}  // namespace test
