#pragma once

#include <functional>

#include "framework/display/TVEBasicObject.h"

namespace veltrano {

// A state is also the index of the frame that shows it.
enum class ButtonStates { Disabled, Normal, Pressed };

// A button of a machine's skin. It acts when it is pressed and then released inside itself.
class SlotsButton : public tolvane::TVEBasicObject {
public:
    explicit SlotsButton(std::function<void()> action) : action_(std::move(action)) {}

    ButtonStates getCurrentState() const { return currentState_; }
    void setCurrentState(ButtonStates state);

    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    void ProcessButton() { action_(); }

private:
    bool IsEnabled() const { return currentState_ != ButtonStates::Disabled; }

    std::function<void()> action_;
    ButtonStates currentState_ = ButtonStates::Normal;
    bool touchStarted_ = false;
};

}  // namespace veltrano
