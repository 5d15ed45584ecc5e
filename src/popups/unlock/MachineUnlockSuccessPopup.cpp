#include "popups/unlock/MachineUnlockSuccessPopup.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/SocialActions.h"

namespace slots {

MachineUnlockSuccessPopup::MachineUnlockSuccessPopup(std::string machineName)
    : MachinePopUp(kMachineUnlockSuccessPopUp, std::move(machineName),
                   {.glow = {-5, 5}, .placeholder = {170, 55}, .pictureScale = 0.8f}) {}

void MachineUnlockSuccessPopup::LoadContent() {
    MachinePopUp::LoadContent();
    buttons_.Add(kGreen, kLongGreenButton, panel_.At(5, -90));
    // Shown, it need not be shown again after the game has ended.
    const OwedToPlayer owed = Player().Owed();
    if (owed.UnlockedMachine() == machineName_) owed.SetUnlockedMachine("");
}

void MachineUnlockSuccessPopup::Draw() {
    DrawBackdrop();
    title_.DrawRight(panel_.At(145, 105), "Hurray! New Machine Unlocked!");
    buttons_[kGreen].Draw();
    caption_.DrawRight(buttons_[kGreen].At(55, -11), "Share & Play");
    lady_.Draw();
    DrawMachine();
}

int MachineUnlockSuccessPopup::HandleEndAt(int x, int y) {
    // The next lobby publishes the story for a player who is logged in by then.
    tolvane::Misc().SaveBoolean(stored_key::kMachineUnlockStatus, true);
    const int button = buttons_.Release(x, y);
    if (button == kGreen) ShareStory(kStory);
    if (button != kNoButton) Dismiss();
    return kNoButton;
}

}  // namespace slots
