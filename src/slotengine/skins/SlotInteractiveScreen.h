/*
 * Keeps the list of buttons that take touches, apart from the display children: a button in this
 * list is not drawn by being here, and a drawn one gets no touches until it is added.
 */
#pragma once

#include <vector>

#include "framework/screen/TVEGameScreen.h"
#include "slotengine/skins/SlotsButton.h"

namespace veltrano {

// A screen that hands every touch to each of its buttons.
class SlotInteractiveScreen : public tolvane::TVEGameScreen {
public:
    using Buttons = std::vector<engine::Ref<SlotsButton>>;

    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;

    const Buttons& getInteractiveObjects() const { return interactiveObjects_; }
    void setInteractiveObjects(Buttons buttons) { interactiveObjects_ = std::move(buttons); }
    void AddToIntercativeList(engine::Ref<SlotsButton> button);

private:
    // Walked in place during a touch, so a button's action must not add to or replace it.
    Buttons interactiveObjects_;
};

}  // namespace veltrano
