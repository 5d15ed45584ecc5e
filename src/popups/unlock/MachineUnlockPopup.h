#pragma once

#include "popups/unlock/MachinePopUp.h"

namespace slots {

class MachineIcon;

// Answers a tap on a locked machine with the level that unlocks it.
class MachineUnlockPopup : public MachinePopUp {
public:
    explicit MachineUnlockPopup(const MachineIcon* icon);

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

private:
    int unlockLevel_ = 0;
    Font title_{"borisblack_70", kRed};
    Font body_{kBodyFont, kBrown};
};

}  // namespace slots
