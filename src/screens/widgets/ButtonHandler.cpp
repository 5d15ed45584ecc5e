/*
 * Passes drawing and touches to a list of shared buttons. A press goes to the first button that
 * accepts it, and that button alone gets the moves and the end of the touch.
 */
#include "screens/widgets/ButtonHandler.h"

namespace slots {

void ButtonHandler::addButtonsToHolder(const Buttons& buttons) {
    buttons_.insert(buttons_.end(), buttons.begin(), buttons.end());
}

void ButtonHandler::disableAllButtonsExcept(const Buttons& enabled) {
    // Disabling must come first, or it would undo the exceptions.
    disableAllButtons();
    SetStates(enabled, ButtonState::Normal);
}

void ButtonHandler::draw() {
    for (const auto& button : buttons_) button->drawButton();
}

void ButtonHandler::handleTouchAt(int x, int y) {
    for (const auto& button : buttons_) {
        if (!button->buttonTouchAt(x, y)) continue;
        pressed_ = button;
        return;
    }
}

void ButtonHandler::handleTouchMoveAt(int x, int y) {
    if (pressed_) pressed_->buttonTouchMoveAt(x, y);
}

void ButtonHandler::handleTouchEndAt(int x, int y) {
    // Clears the member before the callback runs, while the local reference keeps the button
    // alive.
    if (const auto button = std::exchange(pressed_, nullptr)) button->buttonTouchEndAt(x, y);
}

void ButtonHandler::SetStates(const Buttons& buttons, ButtonState state) {
    for (const auto& button : buttons) button->setButtonState(state);
}

}  // namespace slots
