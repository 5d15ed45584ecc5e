/*
 * Sets up the locked-machine popup on top of the shared machine layout. The level is read once, in
 * the constructor, and Draw only prints it.
 */
#include "popups/unlock/MachineUnlockPopup.h"

#include "gamedata/config/WithContent.h"
#include "screens/lobby/MachineIcon.h"

namespace slots {

MachineUnlockPopup::MachineUnlockPopup(const MachineIcon* icon)
    : MachinePopUp(kMachineUnlockPopUp, icon->GetName(),
                   {.glow = {-5, 20}, .placeholder = {170, 65}, .pictureScale = 0.6f}) {
    // Until the callback has assigned it, unlockLevel_ keeps its initial 0.
    WithContent("the machines' unlock rules", [this](const GameData& content) {
        unlockLevel_ = content.GetMachineUnlockingLevel(machineName_);
    });
}

void MachineUnlockPopup::LoadContent() {
    MachinePopUp::LoadContent();
    // The stretching follows the base class's LoadContent, which is what shows the glow.
    glow_.SetScaleX(1.2f);
    glow_.SetScaleY(1.1f);
    // A machine cannot be bought, so this button is never drawn and does nothing.
    buttons_.Add(kGreen, kGreenButton, panel_.At(5, -110));
}

void MachineUnlockPopup::Draw() {
    DrawBackdrop();
    lady_.Draw();
    title_.DrawRight(panel_.At(120, 100), "Unlock Slot Machine!");
    body_.DrawRight(panel_.At(60, -70), "Reach Level " + std::to_string(unlockLevel_));
    DrawMachine();
}

int MachineUnlockPopup::HandleEndAt(int x, int y) {
    // Only the close button dismisses; a release anywhere else leaves the popup open.
    if (buttons_.Release(x, y) == kClose) Dismiss();
    return kNoButton;
}

}  // namespace slots
