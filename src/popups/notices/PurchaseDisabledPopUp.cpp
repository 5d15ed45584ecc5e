/*
 * Runs a notice as a pushed screen that dims what lies behind it and passes touches straight to
 * its button group.
 */
#include "popups/notices/PurchaseDisabledPopUp.h"

#include "framework/screen/DimWindow.h"
#include "popups/notices/NoticeButtons.h"

namespace slots {

void PurchaseDisabledPopUp::LoadContent() {
    panel_.Show("BRMUpdate_00/Bg", kScreenCentre);
    buttons_.LetOnePressHitSeveral();
    AddNoticeButton(buttons_, kClose, kSheet, "Close", kNoticeCloseOffset);
    AddNoticeButton(buttons_, kContinue, kSheet, "Continue", {0, -80});
}

void PurchaseDisabledPopUp::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    panel_.Draw();
    buttons_.Draw();
}

void PurchaseDisabledPopUp::HandleTouchEndAtX(int x, int y) {
    // Both buttons leave the screen, so the result is compared with kNone; kClose is 0 and would
    // fail a plain truth test.
    if (buttons_.Release(x, y) != ButtonGroup::kNone) ExitScreen();
}

}  // namespace slots
