#pragma once

#include <array>
#include <bitset>
#include <functional>

#include "slotengine/betting/SlotMachineDataManager.h"

namespace veltrano {

// The bet data of the game's machines. Its options come from the game content, and every choice
// is saved at once for this player on this machine.
class BRMSlotMachineDataManager : public SlotMachineDataManager {
public:
    // Opens on the saved lines, and on the saved bet per line if the player may still bet it.
    // Throws `TVEJson::JsonError` when the game content offers no lines or bets.
    explicit BRMSlotMachineDataManager(ReelStrips strips);

    void SetBetLines() override;
    void IncrementBetLines() override;
    void DecrementBetLines() override;
    void SetMaxBetForCurrentBetAmount() override;

    void SetBetAmountPerLine() override;
    void SetMinBetAmount() override;
    // One step, as far as the player's level has unlocked.
    void IncrementBetAmountPerLine();
    void DecrementBetAmountPerLine();

    void SetTotalBet() override;

    const ReelStrips& GetFreeSpinReelValues() const { return freeSpinStrips_; }
    void SetFreeSpinReelValues(ReelStrips strips) { freeSpinStrips_ = std::move(strips); }

    void UpdateDataForSpin(const std::function<void()>& /*callback*/) {}
    void SetWinLines(int line) { winLineFlags_.set(line); }
    bool IsWinningLine(int line) const { return winLineFlags_.test(line); }
    void ResetWinLines() { winLineFlags_.reset(); }
    int GetSlotZoom(int cell) const { return slotZoom_.at(cell); }
    void SetSlotZoom(int cell, int zoom) { slotZoom_.at(cell) = zoom; }
    void ResetSlotZoom() { slotZoom_ = {}; }

private:
    // The place of the bet per line among the content's steps.
    int betIndex() const;

    ReelStrips freeSpinStrips_;
    std::array<int, 15> slotZoom_{};
    std::bitset<20> winLineFlags_;
};

}  // namespace veltrano
