#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "screens/widgets/Button.h"

namespace slots {

// Buttons that are drawn and touched as a group, one of them pressed at a time.
class ButtonHandler : public engine::Object {
public:
    using Buttons = std::vector<engine::Ref<Button>>;

    void addButtonsToHolder(const Buttons& buttons);

    void enableAllButtons() { SetStates(buttons_, ButtonState::Normal); }
    void disableAllButtons() { SetStates(buttons_, ButtonState::Disabled); }
    void disableAllButtonsExcept(const Buttons& enabled);

    void draw();
    void handleTouchAt(int x, int y);
    void handleTouchMoveAt(int x, int y);
    void handleTouchEndAt(int x, int y);

private:
    static void SetStates(const Buttons& buttons, ButtonState state);

    Buttons buttons_;
    engine::Ref<Button> pressed_;
};

}  // namespace slots
