#pragma once

#include <cstdint>

namespace veltrano {

class SlotMachineDataManager;
struct ResultObject;

// The tally of a machine's test mode, which it keeps as a table in "TestData.csv".
class TestStatistics {
public:
    // Starts the file anew.
    TestStatistics();

    bool IsComplete() const { return normalSpins_ >= kSpins; }
    void CountPaidSpin(const ResultObject& result, const SlotMachineDataManager& bet);
    void CountFreeSpin(const ResultObject& result, const SlotMachineDataManager& bet);

private:
    static constexpr int64_t kSpins = 20'000'000;

    void CountWinnings(const ResultObject& result, int betPerLine);
    void AppendRow() const;

    int64_t spinsElapsed_ = 0;
    int64_t coinsSpent_ = 0;
    int64_t coinsWon_ = 0;
    int64_t freeSpinCoinsWon_ = 0;
    int64_t freeSpinsWon_ = 0;
    int64_t freeSpinBonus_ = 0;
    int64_t normalSpins_ = 0;
    int64_t zeroWinSpins_ = 0;
    int64_t disguisedLosses_ = 0;  // Wins of less than the bet.
    int64_t bonusGamesWon_ = 0;
    int64_t bonusGamePayout_ = 0;
};

}  // namespace veltrano
