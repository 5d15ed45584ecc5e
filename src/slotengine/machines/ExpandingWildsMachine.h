#pragma once

#include "slotengine/machines/GenericSlotMachine.h"
#include "slotengine/machines/WildExpansion.h"

namespace veltrano {

// The engine's own machine with expanding wilds: a reel that shows a wild pays as all wild.
// Dormant: the game builds none today; the machine screen builds `BRMExpandingWildsMachine`; a
// machine on the plain `GenericSlotMachine` would use this.
class ExpandingWildsMachine : public GenericSlotMachine {
public:
    using GenericSlotMachine::GenericSlotMachine;

protected:
    void PreEvaluation() override { expansion_.Expand(spinGrid_); }
    void PostEvaluation() override { expansion_.Restore(spinGrid_); }

private:
    WildExpansion expansion_;
};

}  // namespace veltrano
