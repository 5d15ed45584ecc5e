#include "slotengine/skins/SlotsButton.h"

#include <utility>

namespace veltrano {

void SlotsButton::setCurrentState(ButtonStates state) {
    SetFrame(static_cast<int>(state));
    currentState_ = state;
}

void SlotsButton::HandleTouchAtX(int x, int y) {
    if (!IsEnabled() || !ContainsPoint(x, y)) return;
    touchStarted_ = true;
    setCurrentState(ButtonStates::Pressed);
}

void SlotsButton::HandleTouchMoveAtX(int x, int y) {
    if (!touchStarted_ || !IsEnabled() || ContainsPoint(x, y)) return;
    touchStarted_ = false;
    setCurrentState(ButtonStates::Normal);
}

void SlotsButton::HandleTouchEndAtX(int x, int y) {
    // A press ends with its touch even when the button was disabled in between.
    if (!std::exchange(touchStarted_, false) || !IsEnabled()) return;
    if (ContainsPoint(x, y)) ProcessButton();
    // The action may have disabled the button.
    if (IsEnabled()) setCurrentState(ButtonStates::Normal);
}

}  // namespace veltrano
