/*
 * Shows the notice over a dimmed game and stands in as the pop-up manager's delegator while it is
 * up. LoadContent keeps the delegator it displaces, and QuitScreen puts that one back before it
 * exits. The close button, the back button and the pop-up callback therefore all leave through
 * QuitScreen.
 */
#include "screens/machine/OutOfCoinsScreen.h"

#include "framework/screen/DimWindow.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "popups/PopUpID.h"

namespace slots {

using tolvane::PopUpManager;

void OutOfCoinsScreen::LoadContent() {
    previousDelegator_ = PopUpManager::GetInstance()->getDelegator();
    PopUpManager::GetInstance()->setDelegator(this);

    panel_.Show(kLargePanel);
    interface_.Show("OutOfCoins/interface");
    close_.Show(kCloseButton, panel_.At(170, 125)).SoundOnRelease(kCloseSound);
    pirate_.Show("characters/pirate/sad", panel_.At(-120, -60));
    PlaySoundEffect(kPopUpSound);
}

// Raises a shared flag on the way out that the coins have changed.
void OutOfCoinsScreen::UnloadContent() { GameUtil::coinsChanged = true; }

void OutOfCoinsScreen::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    panel_.Draw();
    close_.Draw();
    interface_.Draw();
    pirate_.Draw();
    font_.DrawRight(panel_.At(40, 105), "Uh - Oh!");
    font_.DrawRight(panel_.At(115, -20), "You Don't Have");
    font_.DrawRight(panel_.At(105, -40), "Enough Coins!");
}

void OutOfCoinsScreen::HandleTouchEndAtX(int x, int y) {
    if (close_.Release(x, y)) QuitScreen();
}

void OutOfCoinsScreen::HandleBackButton() {
    // An open pop-up takes the back button first; the screen quits when there was nothing to
    // dismiss.
    if (!PopUpManager::GetInstance()->dismissPopUp()) QuitScreen();
}

void OutOfCoinsScreen::PopUpCallback(int popUpID, int result) {
    if (popUpID == kPurchaseConfirmationPopUp && result == 0) QuitScreen();
}

void OutOfCoinsScreen::QuitScreen() {
    PopUpManager::GetInstance()->setDelegator(previousDelegator_);
    ExitScreen();
}

}  // namespace slots
