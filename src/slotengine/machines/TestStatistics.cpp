/*
 * Adds spin results to running totals and appends them to a CSV file after every thousand spins.
 * Paid and free spins enter by separate methods, which update their own counters and then share
 * CountWinnings(). That one may write a row, so it has to come last, or the row would lack part of
 * the current spin.
 */
#include "slotengine/machines/TestStatistics.h"

#include <cinttypes>

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/core/Text.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/evaluation/ResultObject.h"

namespace veltrano {
namespace {

constexpr char kFile[] = "TestData.csv";
constexpr char kHeader[] =
    "Spins Elapsed, Coins Spent, Coins Won, RTP, Freespin Coins Won, Freespins Won, "
    "FreeSpin Bonus, Normal Spins, Zero Win Spins, Disguised Losses, Bonus Games Won, "
    "Bonus Game Payout\n";
constexpr int kSpinsPerRow = 1000;

}  // namespace

TestStatistics::TestStatistics() {
    tolvane::TVEFileSaverAdapter::SaveFileContentToDocuments(kFile, kHeader);
}

void TestStatistics::CountPaidSpin(const ResultObject& result, const SlotMachineDataManager& bet) {
    ++normalSpins_;
    coinsSpent_ += bet.GetTotalBet();
    zeroWinSpins_ += result.totalWin == 0;
    // A win of 40 on a bet of 100 counts here; a win equal to the bet counts neither here nor as a
    // zero win.
    disguisedLosses_ += result.totalWin > 0 && result.totalWin < bet.GetTotalBet();
    CountWinnings(result, bet.GetBetAmountPerLine());
}

void TestStatistics::CountFreeSpin(const ResultObject& result, const SlotMachineDataManager& bet) {
    // Free spin wins are also part of `coinsWon_`, but add nothing to the coins spent.
    freeSpinCoinsWon_ += result.totalWin;
    CountWinnings(result, bet.GetBetAmountPerLine());
}

void TestStatistics::CountWinnings(const ResultObject& result, int betPerLine) {
    coinsWon_ += result.totalWin;
    freeSpinsWon_ += result.freeSpinsWon;
    freeSpinBonus_ += result.freeSpinWin;
    if (result.bonusTriggered) {
        // The factor is widened first so that the product is computed in 64 bits.
        const int64_t payout = int64_t{SlotEngineConstants::bonusPayoutFactor} * betPerLine;
        ++bonusGamesWon_;
        bonusGamePayout_ += payout;
        coinsWon_ += payout;
    }
    // Paid and free spins both count: 990 paid and 10 free ones complete a row.
    if (++spinsElapsed_ % kSpinsPerRow == 0) AppendRow();
}

void TestStatistics::AppendRow() const {
    // The factor 1.0 forces a floating-point ratio: 950 won for 1000 spent is written as 0.950000,
    // not 0.
    std::string row = engine::Format("%" PRId64 ", %" PRId64 ", %" PRId64 ", %f", spinsElapsed_,
                                     coinsSpent_, coinsWon_, 1.0 * coinsWon_ / coinsSpent_);
    // The order has to match the last eight columns of `kHeader`.
    for (int64_t count : {freeSpinCoinsWon_, freeSpinsWon_, freeSpinBonus_, normalSpins_,
                          zeroWinSpins_, disguisedLosses_, bonusGamesWon_, bonusGamePayout_}) {
        row += ", " + std::to_string(count);
    }
    tolvane::TVEFileSaverAdapter::AppendContentToFileInDocuments(kFile, row + "\n");
}

}  // namespace veltrano
