#pragma once

#include "slotengine/presentation/LineAnimation.h"

namespace veltrano {

// A line animation that picks a payline's colour only when the line is first drawn.
class BRMLineAnimation : public LineAnimation {
public:
    BRMLineAnimation() { paylineColors_.clear(); }

    void DrawLines(int count) override;
};

}  // namespace veltrano
