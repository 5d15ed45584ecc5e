/*
 * Lays out and draws a question with three buttons, each with a result of its own, so that the
 * cross can be told from No. Nothing here acts on the answer.
 */
#include "popups/notices/QuitPopUp.h"

namespace slots {

void QuitPopUp::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    buttons_.Add(kYes, kSmallGreenButton, panel_.At(-52, -17)).Caption(captions_, "Yes", {-1, 2});
    buttons_.Add(kNo, kSmallGreenButton, panel_.At(52, -17)).Caption(captions_, "No", {-1, 2});
    buttons_.Add(kClose, kCloseButton, panel_.At(125, 70)).SoundOnRelease(kCloseSound);
    PlayEffect(kPopUpSound);
}

void QuitPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    buttons_.Draw();
    body_.DrawCentred(panel_.At(1, 20), "Are you sure you want to quit ?");
}

}  // namespace slots
