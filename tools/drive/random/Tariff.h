#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace drive {

// What everything pays, worked out from the content's files. It shares no code with the game's
// evaluator and queries on purpose: it is their second opinion.
class Tariff {
public:
    static constexpr int64_t kAchievement = 1000;
    static constexpr int64_t kScratchGrandPrize = 1'000'000;
    static constexpr int64_t kScratchConsolation = 2000;

    struct Spin {
        std::string machine;
        std::array<int, 15> window{};  // Row by row, after any wilds have spread.
        int lines = 0;
        int64_t betPerLine = 0;
        bool free = false;
    };

    struct Outcome {
        int64_t win = 0;
        int freeSpins = 0;
    };

    Tariff();

    // The machine's files must be in `folder`.
    void LearnPays(const std::string& machine, const std::string& folder);
    Outcome Evaluate(const Spin& spin) const;

    int64_t WelcomeBonus() const { return Number("welcomeBonus", 0, "coins"); }
    int64_t HourlyBonus() const { return Number("hourlyBonus", 0, "coins"); }
    int64_t LevelReward(int level) const { return Number("levels", level, "rewardCoins"); }
    int64_t ScratchValue(int symbol) const { return Number("scratcherValues", symbol, "value"); }
    // Both in multiples of the pick game's bet.
    int64_t PickToken(int level) const;
    int64_t PickTreasure() const;

private:
    using Line = std::array<int, 5>;

    int64_t Number(const char* table, int row, const char* column) const;
    int FreeSpinsFor(const Spin& spin) const;
    int64_t LinePay(const Spin& spin, const Line& symbols) const;

    Json::Value content_;
    std::map<std::string, Json::Value> pays_;  // By machine.
};

}  // namespace drive
