/*
 * Lays out a small panel with an invitation, a Connect button and a close button, placing
 * everything from the panel's centre.
 */
#include "popups/login/FBLoginPopUp.h"

namespace slots {
namespace {

constexpr char kInvitation[] = "To share your accomplishments with friends log in to Facebook!";
constexpr int kLineLength = 27;

}  // namespace

void FBLoginPopUp::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    buttons_.Add(kConnect, kGreenButton, panel_.At(0, -20)).Caption(caption_, "Connect", {7, 2});
    buttons_.Add(kClose, kCloseButton, panel_.At(125, 70));
    // Placed from the Connect button, which must be added first; the caption is nudged 7 to the
    // right, away from the icon.
    icon_.Show("popups/fbIcon", buttons_[kConnect].At(-30, 0));
    PlayEffect(kPopUpSound);
}

void FBLoginPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    buttons_.Draw();
    icon_.Draw();
    const Point firstLine = panel_.At(0, 40);
    body_.DrawMultipleLineString(kLineLength, firstLine.x, firstLine.y, kInvitation,
                                 tolvane::TVETextAlignment::Centre);
}

}  // namespace slots
