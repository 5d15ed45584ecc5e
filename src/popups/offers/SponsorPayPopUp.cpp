/*
 * Shows a coins text under a fixed heading, with one Continue button; the text is drawn just as
 * the constructor received it.
 */
#include "popups/offers/SponsorPayPopUp.h"

namespace slots {

void SponsorPayPopUp::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    buttons_.Add(kContinue, kGreenButton, panel_.At(0, -30)).Caption(captions_, "Continue", {0, 2});
    PlayEffect(kPopUpSound);
}

void SponsorPayPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    buttons_.Draw();
    title_.DrawCentred(panel_.At(0, 36), "Coins Earned !");
    body_.DrawCentred(panel_.At(0, 4), coinsText_);
}

}  // namespace slots
