/*
 * Adds to the base class's loading a hold on the shared sheet and the two anticipation animations,
 * and releases that hold after the base has unloaded.
 */
#include "slotengine/reels/BRMReelStripSimulator.h"

namespace veltrano {

void BRMReelStripSimulator::LoadContent() {
    ReelStripSimulator::LoadContent();
    common_ = tolvane::TextureUse::WithSheet(kSheet);
    SetSideAnticipationAnimation("common/anticipationAnim/height");
    SetTopBottomAnticipationAnimation("common/anticipationAnim/width");
}

void BRMReelStripSimulator::UnloadContent() {
    ReelStripSimulator::UnloadContent();
    common_.Release();
}

}  // namespace veltrano
