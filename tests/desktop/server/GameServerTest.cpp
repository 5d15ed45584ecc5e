/*
 * Runs the game server inside the test, and once as a separate program, and talks to it over real
 * HTTP. Calls go out as JSON-RPC bodies: Request builds one, Post sends it, and ResultOf also
 * parses the reply and expects no error in it. Tests on the fixture start at a known second and
 * look behind the interface through the test server, which can read records, edit files, break
 * replies and hold calls back.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <signal.h>

#include <future>

#include "engine/system/Clock.h"
#include "server/GameServer.h"
#include "server/JsonText.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using desktop::ParseJson;
using test::Fault;
using testing::ElementsAre;

constexpr int64_t kNoon = 1'717'243'200;

Json::Value Parsed(const std::string& text) { return ParseJson(text).value(); }

std::string Request(const std::string& method, const std::string& params) {
    return R"({"id":1,"method":")" + method + R"(","params":)" + params + "}";
}

httplib::Result Post(const std::string& url, const std::string& body) {
    return httplib::Client(url).Post("/server.php", body, "application/json-rpc");
}

Json::Value ResultOf(const std::string& url, const std::string& method, const std::string& params) {
    const auto reply = Post(url, Request(method, params));
    // Throwing, unlike a fatal gtest assertion, works in a function that returns a value, and on a
    // std::async thread it travels to the future's get().
    if (!reply) throw std::runtime_error(method + " got no reply");
    EXPECT_FALSE(Parsed(reply->body).isMember("error")) << reply->body;
    return Parsed(reply->body)["result"];
}

class GameServerTest : public testing::Test {
protected:
    // The server reads the same clock, so the times in its replies can be written out as
    // constants.
    GameServerTest() { engine::Clock::SetSeconds(kNoon); }

    Json::Value Call(const std::string& method, const std::string& params) {
        return ResultOf(server.url(), method, params);
    }

    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
        return httplib::Client(server.url()).Get(path, headers);
    }

    test::TestServer server;
};

TEST_F(GameServerTest, ADeviceKeepsItsGameIdAcrossRestarts) {
    const auto idOf = [&](const char* params) {
        return Call("User.getGameId", params)["data"]["id"].asString();
    };
    EXPECT_EQ(idOf(R"(["slots_a",null,null,null,null])"), test::TestServer::kFirstPlayer);
    const std::set<std::string> ids{idOf(R"(["slots_a"])"), idOf(R"(["slots_b"])"),
                                    idOf("[null,null]"), idOf("[null,null]")};
    EXPECT_EQ(ids.size(), 4u) << "devices without a name must not share a player";

    server.Stop();
    EXPECT_FALSE(Post(server.url(), "{}"));
    server.Start();
    EXPECT_EQ(idOf(R"(["slots_a","slots_1235"])"), test::TestServer::kFirstPlayer);
}

TEST_F(GameServerTest, ARecordStartsEmptyAndKeepsWhatIsWritten) {
    // The id contains a quote, a semicolon and a comment mark of SQL, and has to work as plain
    // data in the calls below.
    EXPECT_EQ(Call("User.getData", R"(["o'neil; --"])"),
              Parsed(R"({"success":1,"requestTime":1717243200,"user":{}})"));

    const std::string fields = R"({"coins":{"Value":{"N":"3000000000"}},
        "name":{"Value":{"S":"Zoë"}},"pushids_":{"Value":{"SS":["a","b"]}}})";
    EXPECT_EQ(Call("User.setData", R"(["o'neil; --",)" + fields + "]"), Parsed(fields));
    Call("User.addCoin", R"(["o'neil; --",-500])");
    Call("User.updateSegmentation", R"(["o'neil; --","payWeight",2])");
    // The machine costs 100 and is charged once although the call is sent twice: 3000000000 - 500
    // - 100 = 2999999400. The balance also exceeds 32 bits.
    for (int resend = 0; resend < 2; ++resend) Call("User.setWorlds", R"(["o'neil; --","m",100])");

    EXPECT_EQ(Call("User.getData", R"(["o'neil; --"])")["user"],
              Parsed(R"({"coins":{"N":"2999999400"},"name":{"S":"Zoë"},"pushids_":["a","b"],
                         "payWeight":{"N":"2"}})"));
    EXPECT_EQ(Call("User.getWorlds", R"(["o'neil; --"])"), Parsed(R"(["m"])"));
    EXPECT_EQ(Call("User.getWorlds", R"(["stranger"])"), Parsed("[]"));
    Call("User.sendDebugInfo", R"(["","Subject","Ahoy",{}])");
}

TEST_F(GameServerTest, AMalformedRequestGetsAnErrorAndChangesNothing) {
    // A valid field a precedes the one under test, so a server that wrote fields as it went would
    // leave a trace in the record.
    const auto withField = [](const std::string& field, const std::string& name = "z") {
        return Request("User.setData",
                       R"(["p",{"a":{"Value":{"N":"1"}},")" + name + R"(":)" + field + "}]");
    };
    // The codes are those of JSON-RPC: -32700 for text that does not parse, -32600 for an invalid
    // request, -32601 for an unknown method and -32602 for bad parameters.
    const std::pair<std::string, int> cases[] = {
        {"", -32700},
        {Request("User.addCoin", R"(["p",5])") + "}", -32700},
        {std::string(5000, '['), -32700},
        {"[1]", -32600},
        {R"({"method":"User.getData"})", -32600},
        {Request("User.plunder", "[]"), -32601},
        {Request("User.getData", "[7]"), -32602},
        {Request("User.addCoin", R"(["",5])"), -32602},
        {Request("User.addCoin", R"(["p","5"])"), -32602},
        {Request("User.addCoin", R"(["p",9223372036854775807])"), -32602},
        {Request("User.setWorlds", R"(["p","m",-5])"), -32602},
        {Request("User.updateSegmentation", R"(["p","coins",5])"), -32602},
        {Request("User.getFriendsData", "[[1]]"), -32602},
        {withField("3"), -32602},
        {withField(R"({"N":"3"})"), -32602},
        {withField(R"({"Value":{"N":3}})"), -32602},
        {withField(R"({"Value":{"N":"3 doubloons"}})"), -32602},
        {withField(R"({"Value":{"SS":[1]}})"), -32602},
        {withField(R"({"Value":{"N":"12.5"}})", "coins"), -32602},
        {withField(R"({"Value":{"N":"-1"}})", "coins"), -32602},
        {withField(R"({"Value":{"N":"1e3"}})", "xp"), -32602},
        {withField(R"({"Value":{"N":"99999999999999999999"}})", "maxWin"), -32602},
        {withField(R"({"Value":{"S":"7"}})", "totalSpin"), -32602},
        {Request("User.addCoin", R"(["p",-101])"), -32602},
        {Request("User.setWorlds", R"(["p","m",101])"), -32602},
    };
    // The balance of 100 puts several cases just over an edge: taking 101 would leave -1, a price
    // of 101 is one too many, and adding 9223372036854775807 would overflow 64 bits.
    server.PlantPlayer(100, 0, "p");
    const Json::Value before = server.Record("p");
    for (const auto& [request, code] : cases) {
        const Json::Value reply = Parsed(Post(server.url(), request)->body);
        EXPECT_EQ(reply["error"]["code"], code) << request.substr(0, 200);
        EXPECT_FALSE(reply.isMember("result"));
    }
    EXPECT_EQ(server.Record("p"), before);
    EXPECT_THAT(server.UnlockedMachines("p"), ElementsAre());
}

// A grant, padded with spaces to the length, which takes effect if the server reads it whole.
std::string GrantOfLength(size_t length) {
    std::string grant = Request("User.addCoin", R"(["p",1])");
    // Spaces after a JSON value are legal, so padding changes the size and not the meaning. The
    // length must not be below that of the grant, or the unsigned subtraction wraps round.
    return grant + std::string(length - grant.size(), ' ');
}

// In pieces of a chunked body, whose length is known only at its end.
httplib::Result PostInChunks(const std::string& url, const std::string& body) {
    return httplib::Client(url).Post(
        "/server.php",
        [&](size_t offset, httplib::DataSink& sink) {
            const size_t length = std::min<size_t>(64 << 10, body.size() - offset);
            if (length > 0) return sink.write(body.data() + offset, length);
            sink.done();
            return true;
        },
        "application/json-rpc");
}

TEST_F(GameServerTest, ARequestLongerThanItsLimitIsRefusedUnread) {
    constexpr size_t kLongest = desktop::GameServer::kLongestRequest;
    // Post announces its length up front and PostInChunks does not, so the limit has to hold for a
    // declared size and for one found while reading. One byte over gives 413 and no grant; the
    // exact limit is accepted.
    for (const auto post : {Post, PostInChunks}) {
        const std::string coins = server.Field("coins", "p");
        EXPECT_EQ(post(server.url(), GrantOfLength(kLongest + 1))->status, 413);
        EXPECT_EQ(server.Field("coins", "p"), coins);

        EXPECT_EQ(post(server.url(), GrantOfLength(kLongest))->status, 200);
        EXPECT_NE(server.Field("coins", "p"), coins);
    }
}

// Sends a body in chunks for as long as the server reads it, up to a point far past the limit.
// Returns how much of it went out.
size_t StreamBody(const std::string& url, const std::string& method, const std::string& path) {
    constexpr size_t kFarPastTheLimit = 64 * desktop::GameServer::kLongestRequest;
    const std::string piece(64 << 10, ' ');
    size_t sent = 0;
    const auto stream = [&](size_t, httplib::DataSink& sink) {
        // Equality stops the stream as long as the far limit is a multiple of the 64 KiB piece, so
        // kLongestRequest must be a multiple of 1 KiB.
        if (sent == kFarPastTheLimit || !sink.write(piece.data(), piece.size())) {
            sink.done();
            return sent < kFarPastTheLimit;
        }
        sent += piece.size();
        return true;
    };
    httplib::Client client(url);
    method == "PUT" ? client.Put(path, stream, "text/plain")
                    : client.Post(path, stream, "text/plain");
    return sent;
}

TEST_F(GameServerTest, NoEndlessBodyIsReadToItsEnd) {
    const std::pair<const char*, const char*> calls[] = {
        {"POST", "/server.php"}, {"POST", "/elsewhere"}, {"PUT", "/server.php"}};
    for (const auto& [method, path] : calls) {
        EXPECT_LT(StreamBody(server.url(), method, path), 64 * desktop::GameServer::kLongestRequest)
            << method << " " << path;
    }
    EXPECT_TRUE(Post(server.url(), Request("User.getData", R"(["p"])")));
}

TEST_F(GameServerTest, LinkingCarriesTheGuestOverUnlessTheAccountHasItsOwnProgress) {
    server.PlantPlayer(500, 40, "guest");
    server.PlantPlayer(9, 1, "veteran");
    Call("User.setWorlds", R"(["guest","piratequeens",0])");
    // The newcomer has no record and takes over the guest's 500 coins, 40 xp and machine. The
    // veteran has progress, so 9 and 1 stay and just the first name is added.
    Call("User.syncWithFBNew", R"(["guest","newcomer",{"firstName":"Anne"}])");
    Call("User.syncWithFBNew", R"(["guest","veteran",{"firstName":"Mary"}])");

    EXPECT_EQ(Call("User.getFriendsData", R"([["newcomer","nobody","veteran","guest"]])"),
              Parsed(R"([
        {"id":"newcomer","firstName":"Anne","fbId":"","coins":"500","xp":"40"},
        {"id":"veteran","firstName":"Mary","fbId":"","coins":"9","xp":"1"},
        {"id":"guest","firstName":"","fbId":"","coins":"500","xp":"40"}])"));
    EXPECT_THAT(server.UnlockedMachines("newcomer"), ElementsAre("piratequeens"));
    EXPECT_THAT(server.UnlockedMachines("veteran"), ElementsAre());
    EXPECT_EQ(Call("User.getDailyBrimhaulTime", R"(["newcomer"])")["remainingTime"], 86400);
}

TEST_F(GameServerTest, BonusesRunOnTheServersClock) {
    const auto spin = [&] { return Call("SlotMachines.doBonusSpinCall", R"(["p","lobby"])"); };
    const auto remaining = [&] {
        return Call("User.getDailyBrimhaulTime", R"(["p"])")["remainingTime"].asInt();
    };
    EXPECT_EQ(spin()["firstVisit"], 1);
    // The first visit does not start the daily wait, so nothing remains until the reset below sets
    // it to a day.
    EXPECT_EQ(remaining(), 0);

    Call("User.resetDailyBrimhaulTime", R"(["p"])");
    Call("User.resetBonusTime", R"(["p"])");
    // The server keeps this time itself: the 0 is accepted but dropped, and lastBonusTime below is
    // still noon, in milliseconds.
    Call("User.setData", R"(["p",{"lastBonusTime":{"Value":{"N":"0"}}}])");
    engine::Clock::AdvanceSeconds(1000);
    // 86400 - 1000 = 85400. In the bonus reply below, currentTime is in seconds but lastBonusTime
    // in milliseconds.
    EXPECT_EQ(remaining(), 85400);
    EXPECT_EQ(spin(), Parsed(R"({"firstVisit":0,"dailySpin":[]})"));
    EXPECT_EQ(Call("User.requestBonusTime", R"(["p"])"),
              Parsed(R"({"currentTime":1717244200,"lastBonusTime":"1717243200000"})"));
    EXPECT_EQ(server.Field("lastBonusTime", "p"), "1717243200000");

    // 91,000 seconds have now passed, more than a day, and the remainder stops at 0 instead of
    // going to -4600.
    engine::Clock::AdvanceSeconds(90000);
    EXPECT_EQ(remaining(), 0);
    EXPECT_EQ(spin()["dailySpin"].size(), 5u);
}

TEST_F(GameServerTest, AnOperatorsEditTakesEffectAtOnce) {
    const Json::Value version = Call("GameData.getGameDataVersion", "[null]");
    server.Edit("content.json", R"({"hourlyBonus":[{"coins":"1"}]})");
    EXPECT_NE(Call("GameData.getGameDataVersion", "[null]"), version);

    // The edited file is laid over the defaults: a value replaces its key, null removes it, and a
    // key that it leaves out, such as halURL, remains.
    server.Edit("gameConfig.json", R"({"config":{"shutDown":"1","gaKey":null}})");
    const Json::Value config = Call("GameData.getGameConfig", "[]")["gameConfig"]["config"];
    EXPECT_EQ(config["shutDown"], "1");
    EXPECT_FALSE(config.isMember("gaKey"));
    EXPECT_TRUE(config.isMember("halURL"));

    server.Edit("gameConfig.json", "{oops");
    EXPECT_THAT(Post(server.url(), Request("GameData.getGameConfig", "[]"))->body,
                testing::HasSubstr("gameConfig.json is not a JSON object"));
}

TEST_F(GameServerTest, ServesAssetsWholeAndInRanges) {
    server.PutAsset("deep/a.zip", "0123456789");
    EXPECT_EQ(Get("/assets/deep/a.zip")->body, "0123456789");

    // Each form asks for the last 4 of 10 bytes. Positions count from 0 and include the end, an
    // end past the file is cut to 9, and -4 means the final four.
    for (const char* range : {"bytes=6-", "bytes=6-9", "bytes=6-10", "bytes=6-999", "bytes=-4"}) {
        SCOPED_TRACE(range);
        const auto rest = Get("/assets/deep/a.zip", {{"Range", range}});
        EXPECT_EQ(rest->status, 206);
        EXPECT_EQ(rest->body, "6789");
        EXPECT_EQ(rest->get_header_value("Content-Range"), "bytes 6-9/10");
    }
    // Position 10 is one past the last byte, so no part of this range exists. A missing file gives
    // 404 whatever its range.
    EXPECT_EQ(Get("/assets/deep/a.zip", {{"Range", "bytes=10-"}})->status, 416);
    EXPECT_EQ(Get("/assets/b.zip", {{"Range", "bytes=6-"}})->status, 404);
}

TEST(GameServerFiles, NothingOutsideTheAssetsFolderIsServed) {
    const test::TemporaryFolder folder;
    test::WriteFile(folder / "assets/inside.txt", "cargo");
    // This folder's path begins with the same letters as the assets folder, so comparing paths as
    // plain text would take it for a part of that folder.
    test::WriteFile(folder / "assets-private/secret.txt", "secret");
    fs::create_symlink(folder / "players.sqlite", folder / "assets/link");
    const desktop::GameServer server({.dataFolder = folder.path()});

    httplib::Client client(server.url());
    // The paths must reach the server exactly as spelled, so the client may not encode them again.
    client.set_url_encode(false);
    EXPECT_EQ(client.Get("/assets/inside.txt")->status, 200);
    // The paths climb with .., plain and encoded, name an absolute path, follow a link out, ask
    // for the folder itself and use a name longer than file systems allow. All get the same 404.
    for (const std::string& path : std::vector<std::string>{
             "/assets/../players.sqlite", "/assets/%2e%2e/players.sqlite",
             "/assets/../content.json", "/assets/../assets-private/secret.txt",
             "/assets/" + (folder / "players.sqlite"), "/assets/..%00/players.sqlite",
             "/assets/link", "/assets/", "/players.sqlite", "/assets/" + std::string(8000, 'a')}) {
        EXPECT_EQ(client.Get(path)->status, 404) << path.substr(0, 100);
    }
}

TEST(GameServerPort, ASecondServerCannotShareIt) {
    const test::TemporaryFolder folder;
    const desktop::GameServer first({.dataFolder = folder.path()});
    EXPECT_THROW(desktop::GameServer({.port = first.port(), .dataFolder = folder.path()}),
                 std::runtime_error);
}

TEST_F(GameServerTest, CallsFromManyThreadsAllCount) {
    std::vector<std::future<void>> players;
    for (int i = 0; i < 24; ++i) {
        players.push_back(std::async(std::launch::async, [this] {
            // 24 threads with 5 calls each make 120. Two calls that read the same balance before
            // either wrote it would lose a coin and lower the sum.
            for (int call = 0; call < 5; ++call) Call("User.addCoin", R"(["p",1])");
        }));
    }
    for (auto& player : players) player.get();
    EXPECT_EQ(server.Field("coins", "p"), "120");
}

TEST_F(GameServerTest, MisbehavesOnRequest) {
    const std::string grant = Request("User.addCoin", R"(["p",1])");
    // Faults for one name are used up in the order given, one request each. Refuse and ServerError
    // strike before the grant is applied; CutShort applies it and then loses the reply, so the
    // balance is 1 though the client saw a failure.
    server.Break("User.addCoin", Fault::Refuse, 1);
    server.Break("User.addCoin", Fault::ServerError, 1);
    server.Break("User.addCoin", Fault::CutShort, 1);
    EXPECT_FALSE(Post(server.url(), grant));
    EXPECT_EQ(Post(server.url(), grant)->status, 500);
    EXPECT_EQ(server.Field("coins", "p"), "");
    EXPECT_FALSE(Post(server.url(), grant));
    EXPECT_EQ(server.Field("coins", "p"), "1");
    EXPECT_TRUE(Post(server.url(), grant));

    server.PutAsset("a.zip", "0123456789");
    server.Break("a.zip", Fault::IgnoreRange, 1);
    server.Break("a.zip", Fault::CutShort);
    EXPECT_EQ(Get("/assets/a.zip", {{"Range", "bytes=6-"}})->body, "0123456789");
    // Of the four bytes from position 6, half arrive. The receiver keeps them, while a failed Get
    // returns no response to look at.
    std::string received;
    httplib::Client(server.url())
        .Get("/assets/a.zip", {{"Range", "bytes=6-"}}, [&](const char* data, size_t size) {
            received.append(data, size);
            return true;
        });
    EXPECT_EQ(received, "67");
}

TEST_F(GameServerTest, StalledCallsCanOvertakeEachOther) {
    server.Stall("User.setWorlds");
    std::vector<std::future<Json::Value>> calls;
    for (const char* params : {R"(["p","first",0])", R"(["p","second",0])"}) {
        calls.push_back(
            std::async(std::launch::async, [=, this] { return Call("User.setWorlds", params); }));
        // Waiting after each start fixes the order of arrival, first and then second; otherwise
        // the threads could arrive either way round.
        ASSERT_TRUE(server.WaitForRequests("User.setWorlds", calls.size()));
    }
    EXPECT_THAT(server.UnlockedMachines("p"), ElementsAre());
    server.ReleaseNewestFirst();
    EXPECT_THAT(server.UnlockedMachines("p"), ElementsAre("second", "first"));
}

// The `virod-server` program, which is killed without warning when this ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "virod-server";
        // The shell prints its process id, which the server then takes over.
        const std::string command =
            "echo $$; exec '" + program.string() + "' --port 0 --data '" + dataFolder + "'";
        output_ = popen(command.c_str(), "r");
        // Blocks until both words have been printed, or the output ends. At most 63 characters are
        // read, which leaves room for the closing zero in the 64 of url_.
        if (fscanf(output_, "%d %63s", &pid_, url_) != 2) ADD_FAILURE() << "it printed no URL";
    }

    ~ServerProcess() {
        // With a pid of 0, kill would signal the whole process group, this test included. The kill
        // comes first because pclose waits for the program to end.
        if (pid_ > 0) kill(pid_, SIGKILL);
        pclose(output_);
    }

    std::string url() const { return url_; }

private:
    FILE* output_;
    pid_t pid_ = 0;
    char url_[64] = {};
};

TEST(ServerProgram, LosesNothingThatItAnsweredWhenItIsKilled) {
    const test::TemporaryFolder folder;
    // Each life starts on the folder that the killed one left, so the balance reads 10, 20 and 30
    // if the answered grants were stored. The first life finds no folder and has to make it.
    for (int life = 1; life <= 3; ++life) {
        const ServerProcess server(folder / "new");
        ResultOf(server.url(), "User.addCoin", R"(["p",10])");
        EXPECT_EQ(ResultOf(server.url(), "User.getData", R"(["p"])")["user"]["coins"]["N"],
                  std::to_string(life * 10));
    }
}

}  // namespace
