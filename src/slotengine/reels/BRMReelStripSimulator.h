#pragma once

#include "framework/display/TextureUse.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {

// The game's reel window: every machine anticipates with the same animations from the shared atlas.
class BRMReelStripSimulator : public ReelStripSimulator {
public:
    static constexpr char kSheet[] = "common";

    using ReelStripSimulator::ReelStripSimulator;

    void LoadContent() override;
    void UnloadContent() override;

private:
    tolvane::TextureUse common_;
};

}  // namespace veltrano
