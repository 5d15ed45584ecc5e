/*
 * Draws two fixed lines of text and a single Update button, all placed relative to a small panel
 * so that they move with it.
 */
#include "popups/notices/ForceUpdatePopUp.h"

namespace slots {

void ForceUpdatePopUp::LoadContent() {
    panel_.Show(kSmallPanel);
    buttons_.Add(kUpdate, kGreenButton, panel_.At(0, -30)).Caption(captions_, "Update");
}

void ForceUpdatePopUp::Draw() {
    panel_.Draw();
    buttons_.Draw();
    body_.DrawCentred(panel_.At(0, 30), "Please update to the latest");
    body_.DrawCentred(panel_.At(0, 10), "version to continue!");
}

}  // namespace slots
