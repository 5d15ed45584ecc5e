/*
 * Plays paid spins, each followed at once by all the free spins it wins, and adds the results to
 * one tally. Both kinds go through `Play`, which draws a grid, spreads wilds where the machine has
 * them, and evaluates it. Bonus rounds are not played: each adds its expected pay instead. The
 * machine's id is set in a singleton, so simulations of different machines should not be
 * interleaved.
 */
#include "odds/Simulation.h"

#include <stdexcept>
#include <utility>

#include "gamedata/GameUtil.h"
#include "odds/PickGameOdds.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/evaluation/SpinGenerator.h"
#include "slotengine/machines/GameRules.h"

namespace odds {
namespace {

using namespace veltrano;

constexpr int64_t kEndlessRound = 1'000'000;

}  // namespace

Simulation::Simulation(const std::string& machineId, SymbolDefinition definition)
    : definition_(std::move(definition)),
      expandsWilds_(HasExpandingWilds(machineId)),
      bonusRoundCoins_(ExpectedPickGamePay() * kBetPerLine *
                       (PlaysBonusOnTotalBet() ? kLines : 1)) {
    slots::GameUtil::GetInstance()->SetMachineID(machineId);
    SlotMachineUtils::GetInstance()->SetQuiet(true);
    UseGameLayout();
    UsePaysOf(definition_);
}

Simulation::Spin Simulation::PlayPaidSpin() {
    const Spin spin = Play(definition_.reels);
    ++tally_.paidSpins;
    // This is the paid spin's own win; its free spins are tallied apart.
    tally_.paidSpinCoins += spin.totalWin;
    tally_.hits += spin.totalWin > 0;
    tally_.freeSpinRounds += spin.freeSpinsWon > 0;
    tally_.bonuses += spin.bonus;
    tally_.bigWins += spin.bigWin;
    PlayFreeSpins(spin.freeSpinsWon);
    return spin;
}

void Simulation::PlayFreeSpins(int64_t pending) {
    for (int64_t played = 0; played < pending; ++played) {
        if (played == kEndlessRound) throw std::runtime_error("A round of free spins never ends");
        DoubleLinePays(evaluator_);
        const Spin spin = Play(definition_.freeSpinReels);
        ++tally_.freeSpins;
        tally_.freeSpinCoins += spin.totalWin;
        // Free spins can win more, so the limit moves during the loop: 10 that win another 10 make
        // 20. The cap above ends a round that keeps feeding itself.
        pending += spin.freeSpinsWon;
    }
}

Simulation::Spin Simulation::Play(const ReelStrips& strips) {
    Spin spin;
    SpinGenerator::GenerateSpin(strips, _spinModes::Normal, spin.drawn);
    // A copy, so that the caller still gets the grid as drawn after the wilds have spread.
    Grid paid = spin.drawn;
    if (expandsWilds_) {
        // This has to precede `Expand`, which alters the grid.
        expansion_.EvaluateAsDrawn(paid, evaluator_, kLines, kBetPerLine);
        expansion_.Expand(paid);
    }
    const ResultObject result = evaluator_.EvaluateState(paid, kLines, kBetPerLine);

    spin.totalWin = result.totalWin;
    spin.freeSpinsWon = result.freeSpinsWon;
    spin.bonus = StartsBonusRound(result);
    // The flag is global, so it is cleared as it is read, or one big win would count again on the
    // next spin.
    spin.bigWin = std::exchange(slots::GameUtil::bigWinPending, false) && !result.freeSpinTriggered;
    if (spin.bonus) tally_.bonusCoins += bonusRoundCoins_;
    return spin;
}

}  // namespace odds
