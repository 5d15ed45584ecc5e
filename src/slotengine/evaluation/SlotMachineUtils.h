#pragma once

#include <array>

#include "slotengine/evaluation/CRandomMersenne.h"
#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {

// What all machines share: the generator that stops the reels, and the base pay table.
class SlotMachineUtils {
public:
    // The pays of one symbol, for a run of one first.
    using Pays = std::array<int, kMaxReels>;

    // The first call seeds the reel generator and the system's 48-bit one from the clock.
    static SlotMachineUtils* GetInstance();

    CRandomMersenne& generator() { return generator_; }

    // Unless this is set, every spin drawn and evaluated is told to the log.
    bool quiet() const { return quiet_; }
    void SetQuiet(bool quiet) { quiet_ = quiet; }

    void ResetPayTable();
    // An id for which the table has no row is logged and ignored.
    void SetPaytableValueForId(const Pays& values, int id);
    // `index` is the run's length less one. 0 outside the table.
    int GetPayTableValue(int id, int index) const;
    int highestSymbolId() const { return highestSymbolId_; }
    int GetFreeSpinMultiplier(int run) const { return 5 * run; }

private:
    static constexpr int kPayTableRows = 32;

    SlotMachineUtils();

    std::array<Pays, kPayTableRows> payTable_{};
    int highestSymbolId_ = 0;
    CRandomMersenne generator_;
    bool quiet_ = false;
};

}  // namespace veltrano
