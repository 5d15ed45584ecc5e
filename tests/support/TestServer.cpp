/*
 * Runs a game server on a temporary folder and lets a test disturb it, watch it and read or change
 * its stored players. Faults, stalls and recorded requests are passed on to the `Saboteur`, which
 * the server is given as its interceptor; player records are reached through a `PlayerStore` on
 * the same folder, without a request. `LoadGameContent` stands apart: it feeds content straight
 * into the game's data.
 */
#include "support/TestServer.h"

#include "Settings.h"
#include "engine/system/Clock.h"
#include "gamedata/config/GameData.h"
#include "server/ContentFolder.h"
#include "server/GameServer.h"
#include "server/JsonText.h"
#include "server/PlayerStore.h"
#include "support/Saboteur.h"

namespace test {

using desktop::GameServer;
using desktop::Player;

// The members are declared in the order they need: the folder first, then what works in it, and
// the server last. The address is settled here once, since a restart asks for the same port.
TestServer::TestServer()
    : saboteur_(std::make_unique<Saboteur>()),
      store_(std::make_unique<desktop::PlayerStore>(folder_.path())) {
    Start();
    url_ = server_->url();
    settings::SetServerUrl(url_);
}

TestServer::~TestServer() { Stop(); }

void TestServer::Stop() {
    // Requests still held back are let through first, so that none is waiting in a handler when
    // the server is destroyed.
    Release();
    server_.reset();
}

void TestServer::Start() {
    if (server_) return;
    // `port_` is 0 on the first start, which leaves the choice to the system, and keeps the chosen
    // port for later ones. The interceptor holds a plain pointer, so the saboteur must outlive the
    // server.
    server_ = std::make_unique<GameServer>(
        GameServer::Options{.port = port_,
                            .dataFolder = folder_.path(),
                            .interceptor = std::bind_front(&Saboteur::Intercept, saboteur_.get())});
    port_ = server_->port();
}

void TestServer::Break(const std::string& match, Fault fault, int times) {
    saboteur_->Spoil(match, times, Saboteur::MischiefOf(fault));
}

void TestServer::ReplyWith(const std::string& match, const std::string& reply, int times) {
    saboteur_->Spoil(match, times, Saboteur::Replying(200, reply));
}

void TestServer::Stall(const std::string& match, int times) { saboteur_->Stall(match, times); }
void TestServer::Release() { saboteur_->Release(/*newestFirst=*/false); }
void TestServer::ReleaseNewestFirst() { saboteur_->Release(/*newestFirst=*/true); }
void TestServer::Mend() { saboteur_->Mend(); }
void TestServer::StopRecording() { saboteur_->StopRecording(); }

std::vector<ServerRequest> TestServer::Requests(const std::string& match) const {
    return saboteur_->Requests(match);
}

bool TestServer::WaitForRequests(const std::string& match, size_t count) const {
    return saboteur_->WaitForRequests(match, count);
}

// Read from the store and not over HTTP, so it adds nothing to `Requests`.
Json::Value TestServer::Record(const std::string& user) const { return store_->Load(user).record; }

std::string TestServer::Field(const std::string& key, const std::string& user) const {
    return store_->Load(user).Text(key);
}

std::vector<std::string> TestServer::UnlockedMachines(const std::string& user) const {
    const Player player = store_->Load(user);
    std::vector<std::string> machines;
    for (const Json::Value& name : player.unlockedMachines) machines.push_back(name.asString());
    return machines;
}

void TestServer::PlantRecord(const std::string& record, const std::string& user) {
    store_->Update(user,
                   [&](Player& player) { player.record = desktop::ParseJson(record).value(); });
}

void TestServer::PlantPlayer(int64_t coins, int xp, const std::string& user) {
    store_->Update(user, [&](Player& player) {
        // The game fills in the other fields when it reads the record.
        player.SetNumber("blobVersion", 18);
        player.SetNumber("coins", coins);
        player.SetNumber("xp", xp);
        // Taken from the engine's clock, the one that tests move forward.
        player.lastDailyBonus = engine::Clock::Seconds();
        player.hasVisited = true;
    });
}

void TestServer::Edit(const std::string& file, const std::string& changes) {
    WriteFile(folder_.path() / file, changes);
}

void TestServer::PutAsset(const std::string& path, const std::string& content) {
    WriteFile(folder_.path() / "assets" / path, content);
}

void LoadGameContent(const std::string& changes) {
    using desktop::JsonObject;
    const TemporaryFolder folder;
    WriteFile(folder / "content.json", changes);
    // The changes lie in a folder of their own beside the built content; the merged document is
    // wrapped as {"result": {"content": …}} before the game reads it.
    const desktop::ContentFolder content(GameServer::BuiltContentFolder(), folder.path());
    const Json::Value result = JsonObject({{"content", content.Document("content.json")}});

    slots::GameData& game = *slots::GameData::GetInstance();
    game.GetGameDataResponse(desktop::WriteJson(JsonObject({{"result", result}})));
    game.SetPayTableValues();
    game.SetAchievementCount();
}

}  // namespace test
