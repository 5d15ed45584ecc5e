#pragma once

#include <functional>
#include <string>

#include "framework/display/TextureUse.h"
#include "popups/kit/PushButton.h"

namespace slots {

enum class ButtonState { Normal, Disabled, Pressed };

// A push button that brings its own sheet, calls back when it acts, and can be switched off.
class Button : public engine::Object {
public:
    // An empty sound keeps the usual click.
    void initButton(std::string normalFrame, std::string pressedFrame, const std::string& sheet,
                    const std::string& sound, std::function<void()> callback);

    void setButtonState(ButtonState state);
    ButtonState getButtonState() const;
    PushButton& Sprite() { return sprite_; }

    // A disabled button is neither drawn nor touched. Each touch returns whether it was taken.
    void drawButton();
    bool buttonTouchAt(int x, int y) { return !disabled_ && sprite_.Press(x, y); }
    bool buttonTouchMoveAt(int x, int y) { return sprite_.Move(x, y); }
    bool buttonTouchEndAt(int x, int y);

private:
    tolvane::TextureUse sheet_;
    PushButton sprite_;
    std::function<void()> callback_;
    bool disabled_ = false;
};

}  // namespace slots
