/*
 * Shows a backdrop and hands updates and touches on to the shared HUD, which does all the
 * responding here.
 */
#include "screens/machine/DailyBrimhaulScreen.h"

#include "screens/hud/HUD.h"

namespace slots {

void DailyBrimhaulScreen::LoadContent() {
    background_.Show("lobby/lobby_bg", kScreenCentre);
    RevealScreen();
}

void DailyBrimhaulScreen::Update(int64_t) { HUD::GetInstance()->Update(); }

void DailyBrimhaulScreen::Draw() {
    // Goes before the HUD, which would otherwise be painted over.
    background_.Draw();
    HUD::GetInstance()->Draw();
}

void DailyBrimhaulScreen::HandleTouchAtX(int x, int y) { HUD::GetInstance()->HandleTouchAtX(x, y); }

void DailyBrimhaulScreen::HandleTouchMoveAtX(int x, int y) {
    HUD::GetInstance()->HandleTouchMoveAtX(x, y);
}

void DailyBrimhaulScreen::HandleTouchEndAtX(int x, int y) {
    HUD::GetInstance()->HandleTouchEndAtX(x, y);
}

}  // namespace slots
