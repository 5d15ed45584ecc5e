/*
 * Checks what a grid of fifteen symbols pays by working the rules out twice. The fixture fills the
 * pay table from PayFor, so the evaluator and the plain Reference see the same pays, and OutcomeOf
 * brings the evaluator's result into the form that Reference returns. Thousands of random grids go
 * through both, and the smaller tests then pin single rules to known numbers. The big win flag is
 * static, so it has to be lowered between spins that are compared.
 */
#include <gmock/gmock.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "slotengine/evaluation/BRMSlotStateEvaluator.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/machines/GameRules.h"
#include "support/LogRecorder.h"
#include "support/TestServer.h"

namespace veltrano {
namespace {

using slots::GameUtil;
using testing::ElementsAre;

constexpr int W = 9;
constexpr int F = 10;
constexpr int B = 11;

// The row that each line crosses on each reel.
const std::string kLineRows[] = {"11111", "00000", "22222", "01210", "21012", "00122", "22100",
                                 "10121", "12101", "01112", "21110", "10012", "12210", "11012",
                                 "11210", "00121", "22101", "10122", "12100", "00012"};

// Different for every symbol and run; nothing for two of an even symbol.
int PayFor(int symbol, int run) {
    if (symbol > 10 || run < 1 || (run == 2 && symbol % 2 == 0)) return 0;
    return (symbol + 1) * run * run;
}

Grid GridOf(const std::array<int, 15>& cells) {
    Grid grid;
    for (int cell = 0; cell < 15; ++cell) grid[cell] = cells[cell];
    return grid;
}

struct Outcome {
    int64_t total = 0;
    int freeSpins = 0;
    bool bonus = false;
    bool bigWin = false;
    int longestRun = 0;
    std::vector<std::tuple<int, int, int, int64_t>> lines;  // Line, symbol, run, coins.

    bool operator==(const Outcome&) const = default;
};

// The rules once more, written plainly and sharing nothing with the evaluator.
Outcome Reference(const std::array<int, 15>& cells, int lines, int64_t bet, int multiplier) {
    std::set<int> freeReels, bonusReels;
    for (int cell = 0; cell < 15; ++cell) {
        if (cells[cell] == F) freeReels.insert(cell % 5);
        if (cells[cell] == B) bonusReels.insert(cell % 5);
    }
    Outcome outcome;
    int lastRun = 0;  // Of the latest line whose symbol is neither wild nor free spins.
    // Counts reels, not symbols. The content that the fixture loads has rows for three and four
    // reels and none for five, hence the last 0.
    outcome.freeSpins = std::array{0, 0, 0, 7, 11, 0}[freeReels.size()];
    outcome.bonus = bonusReels.size() >= 3;
    outcome.total = outcome.freeSpins * bet;

    for (int line = 0; line < lines; ++line) {
        std::vector<int> symbols;
        for (int reel = 0; reel < 5; ++reel) {
            symbols.push_back(cells[(kLineRows[line][reel] - '0') * 5 + reel]);
        }
        // Stopping at four leaves a symbol to read on a line of five wilds. Such a line pays as a
        // run of five and again as four leading wilds: 250 + 160 = 410 times the bet.
        int wilds = 0;
        while (wilds < 4 && symbols[wilds] == W) ++wilds;
        const int symbol = symbols[wilds];
        const bool scatter = symbol == F || symbol == B;
        // Wilds do not stand in for scatters, and wilds that lead up to one pay nothing either.
        if (scatter && wilds > 0) continue;
        int run = 0;
        while (run < 5 && (symbols[run] == symbol || (symbols[run] == W && !scatter))) ++run;
        if (run == 1) continue;
        // Set even when the run pays nothing, but passed on to longestRun only by a line that
        // pays. A paying line of wilds thus reports the run of an earlier line.
        if (symbol != W && symbol != F) lastRun = run;

        const int64_t coins = symbol == F ? std::array{0, 0, 0, 2, 5, 10}[run] * bet * lines
                                          : PayFor(symbol, run) * bet * multiplier;
        outcome.total += coins + PayFor(W, wilds) * bet * multiplier;
        // The leading wilds are in the total by now, so the total can exceed the sum of the listed
        // lines.
        if (coins == 0) continue;
        outcome.lines.emplace_back(line, symbol, run, coins);
        outcome.longestRun = std::max(outcome.longestRun, lastRun);
    }
    outcome.bigWin = outcome.freeSpins == 0 && outcome.total >= 8 * bet * lines;
    return outcome;
}

Outcome OutcomeOf(const ResultObject& result) {
    // Reading the flag also lowers it, so a big win cannot carry over into the next spin's
    // outcome.
    Outcome outcome{result.totalWin,       result.freeSpinsWon,
                    result.bonusTriggered, std::exchange(GameUtil::bigWinPending, false),
                    result.longestRun,     {}};
    for (int i = 0; i < result.winningLines.size(); ++i) {
        outcome.lines.emplace_back(result.winningLines[i], result.lineSymbols[i],
                                   result.lineRunLengths[i], result.lineWins[i]);
    }
    return outcome;
}

class EvaluatorTest : public testing::Test {
protected:
    EvaluatorTest() {
        test::LoadGameContent(R"({"freespinCount": [
            {"symbolCount": "3", "freespinCount": "7", "multiplier": "1"},
            {"symbolCount": "4", "freespinCount": "11", "multiplier": "1"}]})");
        GameUtil::GetInstance()->SetMachineID("petsonboard");
        SlotMachineUtils::GetInstance()->SetQuiet(true);
        UseGameLayout();
        // Symbol 10 gets pays too, although free spins pay by a scale of their own, so wrongly
        // using the table for them would show.
        for (int symbol = 0; symbol <= 10; ++symbol) {
            for (int run = 1; run <= 5; ++run) SetPay(symbol, run, PayFor(symbol, run));
        }
    }

    static void SetPay(int symbol, int run, int pay) {
        slots::GameData::GetInstance()->setCustomPayTableValue(symbol, run - 1, pay);
    }

    // The other rows win nothing.
    static Grid WithMiddleRow(std::array<int, 5> row) {
        return GridOf(
            {20, 21, 22, 23, 24, row[0], row[1], row[2], row[3], row[4], 25, 26, 27, 28, 29});
    }
};

TEST_F(EvaluatorTest, AgreesWithAPlainReferenceOnRandomGrids) {
    const test::LogRecorder log;
    BRMSlotStateEvaluator evaluator;
    std::mt19937 random(3);
    // The first set makes long runs, the second crowds in wilds and scatters, and the third adds
    // symbol 12, which has no pay.
    const std::vector<int> alphabets[] = {
        {0, 1, W}, {2, W, F, B}, {0, 1, 2, 3, 4, 5, 6, 7, 8, W, F, B, 12}};

    for (int spin = 0; spin < 20'000; ++spin) {
        const std::vector<int>& alphabet = alphabets[spin % 3];
        std::array<int, 15> cells;
        for (int& cell : cells) cell = alphabet[random() % alphabet.size()];
        const int lines = 1 + random() % 20;
        // One spin in five bets so much that twice the bet exceeds a signed 32-bit integer.
        const int bet = spin % 5 == 0 ? 2'000'000'000 : 1 + random() % 50;
        const bool doubled = random() % 2;

        // The doubling holds for one evaluation, so it is asked for afresh.
        if (doubled) DoubleLinePays(evaluator);
        ASSERT_EQ(OutcomeOf(evaluator.EvaluateState(GridOf(cells), lines, bet)),
                  Reference(cells, lines, bet, doubled ? 2 : 1))
            << testing::PrintToString(cells) << " on " << lines << " lines";
    }
    EXPECT_FALSE(log.Contains("7 3")) << "the quiet switch is set";
}

TEST_F(EvaluatorTest, ALineOfWildsReportsTheLatestRunBeforeItPaidOrNot) {
    SetPay(2, 4, 0);
    const std::array<int, 5> unpaidFour{2, 2, 2, 2, 1}, wilds{W, W, W, W, W};
    const struct {
        std::array<int, 5> middle, top;  // Lines 1 and 2.
        int lines, longestRun;
    } cases[] = {
        {unpaidFour, wilds, 2, 4},
        {unpaidFour, wilds, 1, 0},  // Nothing paid.
        {wilds, unpaidFour, 2, 0},  // The wilds come first.
    };
    BRMSlotStateEvaluator evaluator;
    for (const auto& c : cases) {
        const Grid grid =
            GridOf({c.top[0], c.top[1], c.top[2], c.top[3], c.top[4], c.middle[0], c.middle[1],
                    c.middle[2], c.middle[3], c.middle[4], 25, 26, 27, 28, 29});
        EXPECT_EQ(evaluator.EvaluateState(grid, c.lines, 1).longestRun, c.longestRun)
            << testing::PrintToString(c.middle) << " then " << testing::PrintToString(c.top);
    }
    GameUtil::bigWinPending = false;
}

TEST_F(EvaluatorTest, ExactlyEightTotalBetsAreABigWin) {
    BRMSlotStateEvaluator evaluator;
    SetPay(1, 2, 0);
    // With 20 lines at 1 the limit is 8 * 20 = 160. The flag is read without being lowered, so the
    // case that must not raise it comes first.
    for (int pay : {159, 160}) {
        SetPay(1, 3, pay);
        EXPECT_EQ(evaluator.EvaluateState(WithMiddleRow({1, 1, 1, 2, 3}), 20, 1).totalWin, pay);
        EXPECT_EQ(GameUtil::bigWinPending, pay == 160);
    }
}

TEST_F(EvaluatorTest, LeadingWildsPayUnderTheRunSymbolsMultiplierForOneSpin) {
    BRMSlotStateEvaluator evaluator;
    SlotStateEvaluator::SymbolMultipliers multipliers;
    multipliers.fill(1);
    multipliers[1] = 3;
    evaluator.SetSymbolMultipliers(multipliers);
    const Grid grid = WithMiddleRow({W, W, 1, 1, 2});

    const ResultObject tripled = evaluator.EvaluateState(grid, 1, 10);
    // Two leading wilds pay 10 * 4 = 40 and the run of four pays 2 * 16 = 32. Both take the 3 of
    // symbol 1, though the wild's own multiplier is 1. The line lists just 32 * 3 * 10 = 960.
    EXPECT_EQ(tripled.totalWin, (40 + 32) * 3 * 10);
    EXPECT_THAT(std::vector(tripled.lineWins.begin(), tripled.lineWins.end()), ElementsAre(960));
    EXPECT_EQ(tripled.symbolMultipliers[0], 3);
    EXPECT_EQ(evaluator.EvaluateState(grid, 1, 10).totalWin, (40 + 32) * 10);
}

TEST_F(EvaluatorTest, LinesThatLeaveTheWindowPayOnlyWhatLiesInsideIt) {
    std::array<int, 15> wilds;
    wilds.fill(W);
    const ResultObject result = BRMSlotStateEvaluator().EvaluateState(GridOf(wilds), 99, 1);
    // Four of the thirty lines reach the fourth row by their second reel.
    EXPECT_EQ(result.winningLines.size(), 26);
}

TEST_F(EvaluatorTest, TheBaseEvaluatorHasItsOwnPaysAndNoExtras) {
    SlotMachineUtils::GetInstance()->SetPaytableValueForId({0, 0, 0, 500, 0}, 1);
    SlotMachineUtils::GetInstance()->SetPaytableValueForId({9, 9, 9, 9, 9}, W);
    SlotStateEvaluator evaluator;

    // This is 500 for a run of four at a bet of 10: the 9 for leading wilds is not added, and no
    // flag is raised although the win is far above eight bets.
    EXPECT_EQ(evaluator.EvaluateState(WithMiddleRow({W, W, 1, 1, 2}), 1, 10).totalWin, 5000);
    EXPECT_FALSE(GameUtil::bigWinPending);

    const ResultObject scatters = evaluator.EvaluateState(WithMiddleRow({F, F, F, 1, F}), 2, 10);
    EXPECT_EQ(scatters.freeSpinsWon, 10);
    // Ten free spins bring 100, and the run of three brings 300 at two lines.
    EXPECT_EQ(scatters.totalWin, 10 * 10 + 5 * 3 * 10 * 2);
}

}  // namespace
}  // namespace veltrano
