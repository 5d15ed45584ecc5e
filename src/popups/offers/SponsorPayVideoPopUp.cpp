/*
 * Shows one of two video offers, chosen by the mode given to the constructor. They share the
 * panel, pictures and buttons and differ in the texts passed to DrawOffer. With a mode that is
 * neither, no offer text is drawn.
 */
#include "popups/offers/SponsorPayVideoPopUp.h"

namespace slots {
namespace {

constexpr float kTextColumn = 75;
constexpr float kLinePitch = 20;

}  // namespace

void SponsorPayVideoPopUp::LoadContent() {
    panel_.Show(kLargePanel);
    pirate_.Show("characters/pirate/happy", panel_.At(-105, -25));
    coins_.Show("popups/coins", panel_.At(kTextColumn - 45, 20));
    buttons_.Add(kWatch, kGreenButton, panel_.At(kTextColumn, -85)).Caption(captions_, "Watch");
    buttons_.Add(kClose, kCloseButton, panel_.At(180, 133)).SoundOnRelease(kCloseSound);
    PlayEffect(kPopUpSound);
}

void SponsorPayVideoPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    pirate_.Draw();
    coins_.Draw();
    buttons_.Draw();
    if (mode_ == kBonusCollected) {
        DrawOffer("BONUS COLLECTED!", "Earn additional", {"by watching a video."});
    } else if (mode_ == kSpecialOffer) {
        DrawOffer("SPECIAL OFFER!", "Earn", {"by watching this", "featured video."});
    }
}

void SponsorPayVideoPopUp::DrawOffer(const char* title, const char* opening,
                                     std::initializer_list<const char*> condition) {
    title_.DrawCentred(panel_.At(0, 88), title);
    body_.DrawCentred(panel_.At(kTextColumn, 44), opening);
    // Tied to the coins picture, not the panel, so that the words stay beside it.
    highlight_.DrawLeft(coins_.At(27, -11), "free coins");
    // The condition runs downwards: its first line is at -24, a second at -44.
    float y = -24;
    for (const char* line : condition) {
        body_.DrawCentred(panel_.At(kTextColumn, y), line);
        y -= kLinePitch;
    }
}

// The result of DismissOnButton is dropped, so the caller cannot tell Watch from Close.
int SponsorPayVideoPopUp::HandleEndAt(int x, int y) {
    DismissOnButton(x, y);
    return kNoButton;
}

}  // namespace slots
