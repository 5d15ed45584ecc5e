#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/random/Tariff.h"
#include "engine/core/Ref.h"
#include "framework/screen/IPopUp.h"

namespace drive {

// The player's own account of the coins. It watches what happens in each frame, prices that by the
// tariff, and throws a `Finding` when the game's balance or the server's record disagrees.
class Ledger {
public:
    // With a server that loses requests and replies, the record may lag, and a grant that was sent
    // again may turn up twice at the next login. The player must still never be short.
    enum class Server { Sound, Misbehaving };

    explicit Ledger(Server server) : server_(server) {}

    // After every frame.
    void Watch();

    int64_t spins() const { return spins_; }
    int64_t audits() const { return audits_; }

private:
    void FollowLogin();
    void Open();
    void WatchSpins();
    void WatchGamble();
    void WatchPicks();
    void WatchScratchCard();
    void WatchHourlyBonus();
    void WatchAchievements();
    void WatchLevel();
    void Book(const std::string& what, int64_t coins);

    static bool IsAtRest();
    void Audit();
    void AuditRecord();
    [[noreturn]] void Dispute(const std::string& whose, int64_t coins) const;

    const Server server_;
    Tariff tariff_;

    std::string user_;  // Empty until the account is opened.
    bool loggedIn_ = false;
    bool auditedSinceLogin_ = false;
    // Counts a win from the moment that it is certain, which is before the game credits it.
    int64_t balance_ = 0;
    std::optional<int64_t> recordAudited_;
    std::deque<std::string> latestEntries_;
    int64_t spins_ = 0;
    int64_t audits_ = 0;

    int spinsOnMachine_ = 0;
    int freeSpinsLeft_ = 0;
    int64_t totalBet_ = 0;
    int64_t stake_ = 0;  // The last spin's win, and what gambling has made of it.
    bool cardTurning_ = false;
    std::set<std::pair<int, size_t>> gemsPicked_;  // Level and gem.
    std::optional<int64_t> scratchWin_;
    bool scratchCardPaid_ = false;
    int64_t lastBonusTime_ = 0;
    std::vector<engine::Ref<tolvane::IPopUp>> achievements_;  // Those queued.
    int level_ = 0;
    int xp_ = 0;
};

}  // namespace drive
