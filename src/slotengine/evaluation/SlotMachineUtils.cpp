/*
 * Creates the shared instance on first use and guards access to its pay table. Ids and run lengths
 * outside the table are turned away at both ends, so evaluators can look up a pay without checking
 * first.
 */
#include "slotengine/evaluation/SlotMachineUtils.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Text.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

namespace veltrano {

SlotMachineUtils* SlotMachineUtils::GetInstance() {
    static auto* instance = new SlotMachineUtils;
    return instance;
}

SlotMachineUtils::SlotMachineUtils() : generator_(static_cast<uint32_t>(engine::Clock::Seconds())) {
    srand48(engine::Clock::Seconds());
}

void SlotMachineUtils::ResetPayTable() {
    payTable_ = {};
    highestSymbolId_ = 0;
}

void SlotMachineUtils::SetPaytableValueForId(const Pays& values, int id) {
    if (id < 0 || id >= kPayTableRows) {
        engine::LogFailure("The pay table has no row for symbol %d", id);
        return;
    }
    payTable_[id] = values;
    // Only rises until the table is reset; setting a lower id later leaves it as it is.
    highestSymbolId_ = std::max(highestSymbolId_, id);

    std::string line;
    for (int value : values) line += engine::Format("%d ", value);
    engine::Log("%s", line.c_str());
}

int SlotMachineUtils::GetPayTableValue(int id, int index) const {
    // A run of length 0 arrives as index -1 and so pays 0.
    const bool inside = id >= 0 && id < kPayTableRows && index >= 0 && index < kMaxReels;
    return inside ? payTable_[id][index] : 0;
}

}  // namespace veltrano
