#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "server/Database.h"
#include "server/Player.h"

namespace desktop {

// The players, kept in a database in the server's data folder. Any thread may use it, and a
// change is committed by the time its call returns.
class PlayerStore {
public:
    // Ten digits, which is what the statistics screen shows of an id.
    static constexpr int64_t kFirstGameId = 1'000'000'001;

    explicit PlayerStore(const std::string& dataFolder);

    Player Load(const std::string& id);
    // Stores nothing when `change` throws.
    void Update(const std::string& id, const std::function<void(Player&)>& change);
    // The same id whenever the same device asks; a new one each time for an empty `device`.
    std::string GameIdOf(const std::string& device);
    void AddSupportMessage(int64_t time, const std::string& message);

private:
    Player Read(const std::string& id);
    std::string NextGameId();

    std::mutex mutex_;
    Database database_;
};

}  // namespace desktop
