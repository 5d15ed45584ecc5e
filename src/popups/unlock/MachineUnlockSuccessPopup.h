#pragma once

#include "popups/unlock/MachinePopUp.h"

namespace slots {

// Announces the machine that a level-up has unlocked, and offers to share the news.
class MachineUnlockSuccessPopup : public MachinePopUp {
public:
    static constexpr char kStory[] = "f_30";

    explicit MachineUnlockSuccessPopup(std::string machineName);

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;
    // Its news is owed; the machine has been unlocked already, so nothing is left to settle.
    bool IsOwed() const override { return true; }

private:
    Font title_{kTitleFont, kRed};
    Font caption_{"impressBT_50", kWhite, 0.3f, "impressBT_50_shadow_0"};
};

}  // namespace slots
