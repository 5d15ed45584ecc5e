/*
 * Raises the unlock pop-up for a machine without a picture, then checks that a corner touch sets
 * the story flag but leaves the pop-up up, and that the green button puts the login invitation in
 * its place.
 */
#include "bridge/MiscAdapter.h"
#include "popups/unlock/MachineUnlockSuccessPopup.h"
#include "support/PopUpTest.h"

namespace {

using namespace slots;

using MachineUnlockSuccess = test::PopUpTest;

TEST_F(MachineUnlockSuccess, AnyTouchLeavesTheStoryWaitingAndSharingInvitesAGuest) {
    EXPECT_EQ(Raise<MachineUnlockSuccessPopup>("unheard of")->iconPath(), "");
    Shot("machine-unlocked-placeholder");
    TapAt(kCorner);
    EXPECT_TRUE(tolvane::Misc().GetBoolean("getMachineUnlockStatus", false));
    EXPECT_EQ(queue.getCurrentPopUp(), kMachineUnlockSuccessPopUp);

    EXPECT_EQ(TapButton(MachinePopUp::kGreen), -1);
    EXPECT_EQ(queue.getCurrentPopUp(), kFBLoginPopUp);
    EXPECT_EQ(queue.count(), 1);
}

}  // namespace
