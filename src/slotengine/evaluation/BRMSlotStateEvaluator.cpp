/*
 * Adapts the base evaluation to this game's data. The base class drives it: `EvaluateState` calls
 * the overrides here for free spins, pays and leading wilds, and they look up `GameData` where the
 * base uses its own tables. The free-spin rules are read once, at construction, so later changes
 * to them are not seen.
 */
#include "slotengine/evaluation/BRMSlotStateEvaluator.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "slotengine/evaluation/SlotMachineUtils.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;

// A win of at least so many total bets is a big win.
constexpr int kBigWinBets = 8;

std::vector<slots::FreeSpinRule> ReadFreeSpinRules() {
    try {
        return slots::GameData::GetInstance()->GetFreeSpinValues();
    } catch (const TVEJson::JsonError& error) {
        // Without rules the game goes on, but `GetFreeWonCount` then answers 0 for every count.
        engine::LogFailure("The game content has no free-spin rules: %s", error.what());
        return {};
    }
}

}  // namespace

// Cells are row * 5 + reel, so {0, 6, 12, 8, 4} runs from the top row down to the bottom and back
// up.
const std::array<Payline, 20> BRMSlotStateEvaluator::_winArrays{{
    {5, 6, 7, 8, 9},   {0, 1, 2, 3, 4},   {10, 11, 12, 13, 14}, {0, 6, 12, 8, 4}, {10, 6, 2, 8, 14},
    {0, 1, 7, 13, 14}, {10, 11, 7, 3, 4}, {5, 1, 7, 13, 9},     {5, 11, 7, 3, 9}, {0, 6, 7, 8, 14},
    {10, 6, 7, 8, 4},  {5, 1, 2, 8, 14},  {5, 11, 12, 8, 4},    {5, 6, 2, 8, 14}, {5, 6, 12, 8, 4},
    {0, 1, 7, 13, 9},  {10, 11, 7, 3, 9}, {5, 1, 7, 13, 14},    {5, 11, 7, 3, 4}, {0, 1, 2, 8, 14},
}};

// Fills the first 20 entries of the shared table; the ten after them keep what they held.
void BRMSlotStateEvaluator::SetLines() { std::ranges::copy(_winArrays, _lines.begin()); }

BRMSlotStateEvaluator::BRMSlotStateEvaluator() : freeSpinRules_(ReadFreeSpinRules()) {}

int BRMSlotStateEvaluator::GetFreeWonCount(int reels) const {
    const bool quiet = SlotMachineUtils::GetInstance()->quiet();
    for (const slots::FreeSpinRule& rule : freeSpinRules_) {
        if (!quiet) engine::Log("%d %d", rule.freespinCount, rule.symbolCount);
        // The count must match exactly, and the first matching rule decides. With rules for 3 and
        // 4 reels only, 5 reels win nothing.
        if (rule.symbolCount == reels) return std::max(rule.freespinCount, 0);
    }
    return 0;
}

void BRMSlotStateEvaluator::FreeSpinCheck() {
    AwardFreeSpins(GetFreeWonCount(currentResult_.grid.ReelsShowing(symFreeSpin)));
}

void BRMSlotStateEvaluator::CalculateNetWinningsAndMarkLinesForAnimation(int lines) {
    // Must come first, because it adds the line wins to the total that is tested below.
    SlotStateEvaluator::CalculateNetWinningsAndMarkLinesForAnimation(lines);

    // At 2 a line on 20 lines the mark is 8 * 2 * 20 = 320. A spin that won free spins does not
    // raise the flag, however much it pays.
    const int64_t bigWin = int64_t{kBigWinBets} * betPerLine_ * lines;
    if (currentResult_.freeSpinWin == 0 && currentResult_.totalWin >= bigWin) {
        slots::GameUtil::GetInstance()->bigWinPending = true;
    }
}

int BRMSlotStateEvaluator::Pay(int symbol, int length) const {
    return slots::GameData::GetInstance()->getPayTableValue(symbol, length - 1);
}

int BRMSlotStateEvaluator::FreeSpinRunPay(int length) const {
    return slots::GameData::GetInstance()->GetFreeSpinMultiplier(length);
}

int64_t BRMSlotStateEvaluator::LeadingWildWin(const Run& run) const {
    // Two wilds before two of another symbol pay as a run of four and again as two wilds.
    return run.leadingWilds == 0 ? 0 : WinAlong(run, symWild, run.leadingWilds);
}

}  // namespace veltrano
