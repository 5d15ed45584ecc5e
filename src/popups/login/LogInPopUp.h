#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Offers the choice between logging in and playing as a guest. It draws from the loading screen's
// sheet, which must be loaded.
// Dormant: the game builds none today; a choice of login before loading would raise it; the game
// starts as a guest or as the last account.
class LogInPopUp : public PopUp {
public:
    enum Result { kLogIn, kGuest };

    LogInPopUp() : PopUp(kLogInPopUp, {}) {}

    void LoadContent() override;
    void Draw() override;

private:
    Picture icon_;
    Font captions_{"impressBT_12", kOrange, 0.5f};
};

}  // namespace slots
