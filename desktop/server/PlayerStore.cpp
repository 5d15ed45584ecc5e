/*
 * Keeps each player as one database row, with the record and the machines as JSON text. The public
 * methods take the mutex and then use the database; Read and NextGameId take no lock, because
 * their callers already hold it. A change reads, alters and writes its row under one lock and in
 * one transaction, so that two changes cannot overwrite each other.
 */
#include "server/PlayerStore.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Text.h"
#include "server/JsonText.h"

namespace desktop {
namespace {

constexpr const char* kTables[] = {
    ("CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, record TEXT NOT NULL,"
     " machines TEXT NOT NULL, last_daily_bonus INTEGER NOT NULL, has_visited INTEGER NOT NULL)"),
    "CREATE TABLE IF NOT EXISTS devices (game_id INTEGER PRIMARY KEY, device TEXT UNIQUE)",
    "CREATE TABLE IF NOT EXISTS support_messages (time INTEGER NOT NULL, message TEXT NOT NULL)",
};

std::string DatabasePath(const std::filesystem::path& dataFolder) {
    // The database can create its file but not the folder, and it is opened before the
    // constructor's body runs.
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "players.sqlite";
}

// A damaged record must not pass for an empty one: the game would start the player afresh.
Json::Value ParseStored(const std::string& text, const std::string& id) {
    auto value = ParseJson(text);
    if (!value) throw std::runtime_error("the stored data of player " + id + " is damaged");
    return std::move(*value);
}

}  // namespace

PlayerStore::PlayerStore(const std::string& dataFolder) : database_(DatabasePath(dataFolder)) {
    database_.Transaction([this] {
        for (const char* table : kTables) database_.Run(table);
    });
}

Player PlayerStore::Load(const std::string& id) {
    const std::lock_guard lock(mutex_);
    return Read(id);
}

void PlayerStore::Update(const std::string& id, const std::function<void(Player&)>& change) {
    // The mutex is not recursive, so `change` must not call the store again.
    const std::lock_guard lock(mutex_);
    database_.Transaction([&] {
        Player player = Read(id);
        change(player);
        // The numbered parameters let the insert and the update share one list of values. The
        // first change to an unknown player creates the row.
        database_.Run(
            "INSERT INTO players VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (id) DO UPDATE"
            " SET record = ?2, machines = ?3, last_daily_bonus = ?4, has_visited = ?5",
            {id, WriteJson(player.record), WriteJson(player.unlockedMachines),
             player.lastDailyBonus, int64_t{player.hasVisited}});
    });
}

std::string PlayerStore::GameIdOf(const std::string& device) {
    const std::lock_guard lock(mutex_);
    std::string id;
    database_.Transaction([&] {
        const auto known = database_.Run("SELECT game_id FROM devices WHERE device = ?", {device});
        // Looking up and inserting under one lock keeps two new devices from getting the same
        // number.
        id = known.empty() ? NextGameId() : known[0];
        // For a known device the row exists and the insert is ignored. An empty name is stored as
        // null, which a unique column may hold many times and the lookup above does not match.
        database_.Run("INSERT OR IGNORE INTO devices VALUES (?, NULLIF(?, ''))", {id, device});
    });
    return id;
}

void PlayerStore::AddSupportMessage(int64_t time, const std::string& message) {
    const std::lock_guard lock(mutex_);
    database_.Run("INSERT INTO support_messages VALUES (?, ?)", {time, message});
}

Player PlayerStore::Read(const std::string& id) {
    const auto row = database_.Run(
        "SELECT record, machines, last_daily_bonus, has_visited FROM players WHERE id = ?", {id});
    // An unknown id gives a default player; reading does not create a row.
    if (row.empty()) return {};
    return {.record = ParseStored(row[0], id),
            .unlockedMachines = ParseStored(row[1], id),
            .lastDailyBonus = engine::ToInt64(row[2]),
            .hasVisited = engine::ToBool(row[3])};
}

// Counted rather than drawn, so that a driven game is the same every time.
std::string PlayerStore::NextGameId() {
    // In an empty table the maximum is null, and so is null plus one, which selects the first id.
    // After 1000000001 comes 1000000002.
    return database_.Run("SELECT IFNULL(MAX(game_id) + 1, ?) FROM devices", {kFirstGameId})[0];
}

}  // namespace desktop
