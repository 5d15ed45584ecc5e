#pragma once

#include "slotengine/presentation/LineAnimation.h"

namespace veltrano {

// A line animation that picks a payline's colour only when the line is first drawn.
// Dormant: the game builds none today; a machine whose lines take random colours would use it
// instead of `LineAnimation`.
class BRMLineAnimation : public LineAnimation {
public:
    BRMLineAnimation() { paylineColors_.clear(); }

    void DrawLines(int count) override;
};

}  // namespace veltrano
