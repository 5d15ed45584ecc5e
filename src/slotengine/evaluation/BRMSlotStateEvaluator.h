#pragma once

#include <array>
#include <vector>

#include "gamedata/config/FreeSpinRule.h"
#include "slotengine/evaluation/SlotStateEvaluator.h"

namespace veltrano {

// The game's evaluator. It pays by the game data's table and free-spin rules, pays a line's
// leading wilds a second time, and raises the shared big-win flag.
class BRMSlotStateEvaluator : public SlotStateEvaluator {
public:
    // The game's paylines, for a window of three rows.
    static const std::array<Payline, 20> _winArrays;

    // Puts the game's paylines in play.
    static void SetLines();

    BRMSlotStateEvaluator();

    // The free spins for so many reels that show the free-spin symbol.
    int GetFreeWonCount(int reels) const;

protected:
    void FreeSpinCheck() override;
    void CalculateNetWinningsAndMarkLinesForAnimation(int lines) override;
    int Pay(int symbol, int length) const override;
    int FreeSpinRunPay(int length) const override;
    int64_t LeadingWildWin(const Run& run) const override;

private:
    std::vector<slots::FreeSpinRule> freeSpinRules_;
};

}  // namespace veltrano
