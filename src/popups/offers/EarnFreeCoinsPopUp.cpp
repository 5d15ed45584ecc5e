/*
 * Asks a yes-or-no question beside a mirrored, slightly shrunken pirate. Its sound is requested in
 * the constructor, before any content is loaded.
 */
#include "popups/offers/EarnFreeCoinsPopUp.h"

namespace slots {

EarnFreeCoinsPopUp::EarnFreeCoinsPopUp() : PopUp(kEarnFreeCoinsPopUp, {"popups", "characters"}) {
    PlayUntilClosed(kPopUpSound);
}

void EarnFreeCoinsPopUp::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    pirate_.SetFlipHorizontal(true);
    pirate_.Show("characters/pirate/happy", panel_.At(80, 8));
    pirate_.SetScaleFromCenter(0.85f);
    buttons_.Add(kClose, kCloseButton, panel_.At(138, 76));
    buttons_.Add(kYes, kSmallGreenButton, panel_.At(-48, -28)).Caption(captions_, "Yes", {0, 2});
}

void EarnFreeCoinsPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    pirate_.Draw();
    buttons_.Draw();
    body_.DrawCentred(panel_.At(-48, 32), "Do you want to earn");
    body_.DrawCentred(panel_.At(-48, 8), "FREE COINS?");
}

// The press on the close button has to come before DismissOnButton, which then handles the
// release. Yes gets no such extra press.
int EarnFreeCoinsPopUp::HandleEndAt(int x, int y) {
    // A release on the close button counts wherever the press began.
    buttons_[kClose].Press(x, y);
    return DismissOnButton(x, y);
}

}  // namespace slots
