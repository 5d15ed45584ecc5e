/*
 * Lays out two buttons side by side on a panel, with an icon drawn over the first.
 */
#include "popups/login/LogInPopUp.h"

namespace slots {

void LogInPopUp::LoadContent() {
    const ButtonFrames button{"loading/button", "loading/button_glow"};
    panel_.Show("loading/frame", kScreenCentre);
    buttons_.Add(kLogIn, button, panel_.At(-60, -20)).Caption(captions_, "Log In", {9, 0});
    buttons_.Add(kGuest, button, panel_.At(60, -20)).Caption(captions_, "Guest");
    // Lies 23 to the left of the Log In button's centre, at -60.
    icon_.Show("loading/fbIcon", panel_.At(-83, -20));
}

void LogInPopUp::Draw() {
    panel_.Draw();
    buttons_.Draw();
    icon_.Draw();
}

}  // namespace slots
