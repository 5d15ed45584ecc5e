#pragma once

#include "popups/kit/Picture.h"

namespace slots {

// An older symbol sprite, whose frames are numbered in a folder named after the current machine.
// Dormant: the game builds none today; an older pay-table page would use it.
class SlotObject : public Picture {
public:
    SlotObject(int slot, Point centre);

    void SetSlot(int slot);
    int GetSlot() const { return slot_; }

    // For tweens: how far above its resting place it stands, and how large it is.
    void OnOffsetTween(float offset) { SetCenterY(restY_ + offset); }
    void OnScaleTween(float scale) { SetScaleFromCenter(scale); }

private:
    int slot_ = 0;
    float restY_;
};

}  // namespace slots
