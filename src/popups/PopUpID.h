/*
 * Numbers the popup kinds so that a popup can be named by a plain int: the enum is unscoped, so
 * its values convert to int without a cast. Each value is spelled out, so adding an entry in the
 * middle does not renumber those after it.
 */
#pragma once

namespace slots {

// What `GetPopUpID` returns and `PopUpCallback` receives. 20 and 28 are unassigned.
enum PopUpID : int {
    kWelcomeBonusPopUp = 0,
    kForceUpdatePopUp = 1,
    kFreeSpinPopUp = 2,
    kSponsorPayPopUp = 3,
    kOutOfCoinsPopUp = 4,
    kConnectionLostPopUp = 5,
    kSwashbucklingPopUp = 6,
    kLevelUnlockedPopUp = 7,
    kSwashbucklingResultPopUp = 8,
    kWinAnimationPopUp = 9,
    kLogInPopUp = 10,
    kAchievementUnlockedPopUp = 11,
    kFBLoginPopUp = 12,
    kHourlyBonusPopUp = 13,
    kPurchaseConfirmationPopUp = 14,
    kBigWinPopUp = 15,
    kQuitPopUp = 16,
    kRatePopUp = 17,
    kSponsorPayVideoPopUp = 18,
    kLikePopUp = 19,
    kEarnFreeCoinsPopUp = 21,
    kIncentivesPopUp = 22,
    kBetAmountEditPopUp = 23,
    kBetLinesEditPopUp = 24,
    kMaintenanceModePopUp = 25,
    kMachineUnlockPopUp = 26,
    kMachineUnlockSuccessPopUp = 27,
    kSunsetPopUp = 29,
    kShutDownPopUp = 30,
};

}  // namespace slots
