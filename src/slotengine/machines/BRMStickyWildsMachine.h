#pragma once

#include <map>

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TextureUse.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace veltrano {

// The game's machine with sticky wilds. In its free spins one symbol sticks where it lands and
// pays as a wild from then on; the round lasts until six have stuck.
// Dormant: the game builds none today; the machine screen would build it for a machine id given
// sticky wilds.
class BRMStickyWildsMachine : public BRMGenericSlotMachine {
public:
    explicit BRMStickyWildsMachine(const std::string& machineId);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;

protected:
    void PreEvaluation() override;
    void PostEvaluation() override { spinGrid_ = drawnGrid_; }
    void SpinCompleted() override;
    bool MayPlayOn() const override;
    bool IsSpinButtonBlocked() const override;

private:
    void Stick(int cell);
    void Play(tolvane::TVEBasicObject& overlay, const char* animation, int cell);

    tolvane::TextureUse texture_;
    Grid drawnGrid_;
    // By cell. An overlay is hidden until the reels have stopped on its symbol.
    std::map<int, tolvane::TVEBasicObject> stuck_;
    int finaleFrames_ = 0;
};

}  // namespace veltrano
