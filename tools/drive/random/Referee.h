#pragma once

#include <cstdint>

#include "drive/random/GrowthWatch.h"
#include "drive/random/Ledger.h"
#include "drive/random/LogWatch.h"
#include "drive/random/Tour.h"

namespace drive {

// Looks at the game after every frame of random play, and throws a `Finding` at the first wrong.
class Referee {
public:
    // A player who gets no spin in so long, nor is told that the coins have run out, is stuck.
    static constexpr int kStuckFrames = 20'000;

    explicit Referee(Ledger::Server server) : ledger_(server) {}

    void Watch();

    const Ledger& ledger() const { return ledger_; }
    const Tour& tour() const { return tour_; }
    int framesWithoutProgress() const { return framesWithoutProgress_; }
    int lobbyVisits() const { return lobbyVisits_; }

private:
    void WatchProgress();
    void WatchGrowth();

    LogWatch log_;
    Ledger ledger_;
    Tour tour_;
    GrowthWatch textureUses_{"texture uses", /*tolerance=*/0};
    GrowthWatch liveObjects_{"live objects", /*tolerance=*/3};
    int64_t spins_ = 0;
    bool outOfCoins_ = false;
    int framesWithoutProgress_ = 0;
    int lobbyVisits_ = 0;
    bool visitCounted_ = false;
};

}  // namespace drive
