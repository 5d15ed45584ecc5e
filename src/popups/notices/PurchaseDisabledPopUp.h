#pragma once

#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/ButtonGroup.h"
#include "popups/kit/Sheets.h"

namespace slots {

// Says that coins cannot be bought. It looks like a popup but is a screen, pushed over another.
class PurchaseDisabledPopUp : public tolvane::TVEGameScreen {
public:
    void LoadContent() override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override { buttons_.Press(x, y); }
    void HandleTouchMoveAtX(int x, int y) override { buttons_.Move(x, y); }
    void HandleTouchEndAtX(int x, int y) override;

private:
    enum Result { kClose, kContinue };
    static constexpr char kSheet[] = "BRMUpdate_00";

    Sheets sheets_{kSheet};
    Picture panel_;
    ButtonGroup buttons_;
};

}  // namespace slots
