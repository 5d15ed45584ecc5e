#pragma once

#include <vector>

#include "slotengine/machines/BRMGenericSlotMachine.h"
#include "slotengine/machines/ExpandingWildsAnimation.h"
#include "slotengine/machines/WildExpansion.h"

namespace veltrano {

// The game's machine with expanding wilds: a reel that shows a wild pays as all wild. When that
// raised the win, a wild covers the reel until the next spin.
class BRMExpandingWildsMachine : public BRMGenericSlotMachine {
public:
    using BRMGenericSlotMachine::BRMGenericSlotMachine;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;

    bool IsReelCovered(int reel) const;

protected:
    void Spin() override;
    void PreEvaluation() override;
    void PostEvaluation() override { expansion_.Restore(spinGrid_); }
    void SpinCompleted() override;

private:
    void CoverReel(int reel);

    WildExpansion expansion_;
    // One for each reel; those in progress are on the screen.
    std::vector<engine::Ref<ExpandingWildsAnimation>> wildAnimations_;
};

}  // namespace veltrano
