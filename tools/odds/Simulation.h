#pragma once

#include <cstdint>
#include <string>

#include "slotengine/evaluation/BRMSlotStateEvaluator.h"
#include "slotengine/machines/WildExpansion.h"
#include "slotengine/skins/SymbolDefinition.h"

namespace odds {

// A machine without a screen, played at 20 lines and 1 coin a line by the game's own generator,
// evaluator and rules. The game content must be loaded.
class Simulation {
public:
    static constexpr int kLines = 20;
    static constexpr int kBetPerLine = 1;

    struct Spin {
        veltrano::Grid drawn;
        int64_t totalWin = 0;
        int freeSpinsWon = 0;
        bool bonus = false;
        bool bigWin = false;
    };

    // The counts of spins that won something are of paid spins only.
    struct Tally {
        int64_t paidSpins = 0;
        int64_t freeSpins = 0;
        int64_t hits = 0;
        int64_t freeSpinRounds = 0;
        int64_t bonuses = 0;
        int64_t bigWins = 0;
        double paidSpinCoins = 0;
        double freeSpinCoins = 0;
        double bonusCoins = 0;  // What the bonus rounds, in free spins too, are expected to pay.

        double Rate(int64_t count) const { return 1.0 * count / paidSpins; }
        double Return(double coins) const { return coins / paidSpins / (kLines * kBetPerLine); }
        double TotalReturn() const { return Return(paidSpinCoins + freeSpinCoins + bonusCoins); }
    };

    Simulation(const std::string& machineId, veltrano::SymbolDefinition definition);

    // Plays one paid spin and the free spins that it wins. Throws `std::runtime_error` when
    // those win more of their kind than they use up, and so never end.
    Spin PlayPaidSpin();
    const Tally& tally() const { return tally_; }

private:
    void PlayFreeSpins(int64_t pending);
    Spin Play(const veltrano::ReelStrips& strips);

    veltrano::SymbolDefinition definition_;
    veltrano::BRMSlotStateEvaluator evaluator_;
    veltrano::WildExpansion expansion_;
    bool expandsWilds_;
    double bonusRoundCoins_;
    Tally tally_;
};

}  // namespace odds
