/*
 * Wraps a push button with its own sheet, a callback and a disabled state. The disabled flag is
 * kept here, while the sprite holds the pressed state, and the two together give the state
 * reported.
 */
#include "screens/widgets/Button.h"

namespace slots {

void Button::initButton(std::string normalFrame, std::string pressedFrame, const std::string& sheet,
                        const std::string& sound, std::function<void()> callback) {
    // Taken before the sprite is shown, because the frames come from this sheet.
    sheet_ = tolvane::TextureUse::WithSheet(sheet);
    sprite_.Show({std::move(normalFrame), std::move(pressedFrame)});
    sprite_.SoundOnPress(sound.empty() ? kClickSound : sound);
    callback_ = std::move(callback);
}

// Disabling also lifts a pressed sprite, and either other state enables the button again.
void Button::setButtonState(ButtonState state) {
    disabled_ = state == ButtonState::Disabled;
    sprite_.SetPressed(state == ButtonState::Pressed);
}

ButtonState Button::getButtonState() const {
    if (disabled_) return ButtonState::Disabled;
    return sprite_.IsPressed() ? ButtonState::Pressed : ButtonState::Normal;
}

void Button::drawButton() {
    if (!disabled_) sprite_.Draw();
}

bool Button::buttonTouchEndAt(int x, int y) {
    if (!sprite_.Release(x, y)) return false;
    // The callback is optional; the touch counts as taken without one.
    if (callback_) callback_();
    return true;
}

}  // namespace slots
