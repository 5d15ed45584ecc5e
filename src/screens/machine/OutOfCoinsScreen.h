/*
 * Declares a screen that is also a pop-up delegator, so it can hear the result of a pop-up shown
 * over it. Press and move go straight to the close button, and a release on it leads to
 * QuitScreen. The purchase methods do nothing or return fixed values.
 */
#pragma once

#include <string>

#include "framework/screen/PopUpDelegator.h"
#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/PushButton.h"
#include "popups/kit/Sheets.h"

namespace slots {

// The notice that a machine pushes over itself when the balance cannot pay the bet.
class OutOfCoinsScreen : public tolvane::TVEGameScreen, public tolvane::PopUpDelegator {
public:
    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override { close_.Press(x, y); }
    void HandleTouchMoveAtX(int x, int y) override { close_.Move(x, y); }
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpID, int result) override;
    // Use this to leave, not a bare ExitScreen, which would keep this screen registered as the
    // delegator.
    void QuitScreen();

    // Coins cannot be bought in this version.
    void buyitem() {}
    void productsLoadFailed() {}
    void productPurchased() {}
    void productPurchaseFailed() {}
    void productPurchaseCancelled() {}
    void SetProductPurchaseCompleted(bool /*completed*/) {}
    bool GetProductPurchaseCompleted() const { return false; }
    void RemoveData() {}
    void SetProductToBeRemoved(bool /*remove*/) {}
    bool GetProductToBeRemoved() const { return false; }
    std::string getOutOfCoinsPackProductIdentifier() const { return {}; }

private:
    // Declared ahead of the pictures, so it is constructed before them and destroyed after them.
    Sheets sheets_{"OutOfCoins", "popups", "characters"};
    Picture panel_;
    Picture interface_;
    Picture pirate_;
    PushButton close_;
    Font font_{"borisblack_56", kRed};
    // Borrowed from the pop-up manager, not owned.
    tolvane::PopUpDelegator* previousDelegator_ = nullptr;
};

}  // namespace slots
