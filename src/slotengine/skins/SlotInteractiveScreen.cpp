/*
 * Passes touches on to the buttons in the order they were added. There is no hit test here and no
 * stopping at the first taker, so each button has to judge the coordinates itself.
 */
#include "slotengine/skins/SlotInteractiveScreen.h"

namespace veltrano {

void SlotInteractiveScreen::HandleTouchAtX(int x, int y) {
    for (const auto& button : interactiveObjects_) button->HandleTouchAtX(x, y);
}

void SlotInteractiveScreen::HandleTouchMoveAtX(int x, int y) {
    for (const auto& button : interactiveObjects_) button->HandleTouchMoveAtX(x, y);
}

void SlotInteractiveScreen::HandleTouchEndAtX(int x, int y) {
    for (const auto& button : interactiveObjects_) button->HandleTouchEndAtX(x, y);
}

void SlotInteractiveScreen::AddToIntercativeList(engine::Ref<SlotsButton> button) {
    interactiveObjects_.push_back(std::move(button));
}

}  // namespace veltrano
