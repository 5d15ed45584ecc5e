/*
 * Turns the stored mini-game score into a result panel and closes the bonus round behind it.
 * LoadContent formats the score once into a string, and Draw repeats that string, so a later
 * change to the stored value does not show. Releasing either button dismisses the popup.
 * UnloadContent and the destructor both lead to EndBonusRound, whose flag lets only the first of
 * them take effect.
 */
#include "popups/rewards/SwashbucklingResultPopUp.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/FBLoginPopUp.h"

namespace slots {

std::vector<std::string> SwashbucklingResultPopUp::ArtNames() {
    return {"popups",
            "characters",
            Font::PageOf(kTitleFont),
            Font::PageOf(kBodyFont),
            Font::PageOf(kCaptionFont),
            Font::PageOf(kAmountFont)};
}

void SwashbucklingResultPopUp::LoadContent() {
    earnings_ =
        GameUtil::AddCommasInNumber(tolvane::Misc().GetInteger(stored_key::kMiniGameScore, 0));
    panel_.Show(kLargePanel);
    bubble_.Show("popups/swashBucklingBubble");
    // The kind arrives as a plain int, so any value but kCompleted gets the excited pirate.
    pirate_.Show(
        kind_ == kCompleted ? "characters/pirate/minigameWin" : "characters/pirate/excited",
        panel_.At(-120, 5));
    buttons_.Add(kContinue, kGreenButton, panel_.At(-65, -80))
        .Caption(captions_, "Continue", {-1, 2});
    buttons_.Add(kShare, kGreenButton, panel_.At(65, -80)).Caption(captions_, "Share", {-3, 2});
    PlayUntilClosed(MachineSound("miniGameWin.wav"));
}

void SwashbucklingResultPopUp::UnloadContent() {
    PopUp::UnloadContent();
    EndBonusRound();
}

void SwashbucklingResultPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    bubble_.Draw();
    buttons_.Draw();
    pirate_.Draw();
    amount_.DrawRight(panel_.At(60, -31), earnings_);
    title_.DrawCentred(panel_.At(3, 105), "Swashbuckling Adventure Round!");
    body_.DrawCentred(panel_.At(45, 15), "Congratulations Matey!");
    body_.DrawCentred(panel_.At(38, -7), "You Earned");
    body_.DrawCentred(panel_.At(85, -29), "Coins!");
}

int SwashbucklingResultPopUp::HandleEndAt(int x, int y) {
    const int result = buttons_.Release(x, y);
    if (result == kShare && !GameUtil::GetInstance()->IsFBLogin()) {
        tolvane::RaisePopUp(engine::MakeRef<FBLoginPopUp>());
    }
    if (result != kNoButton) Dismiss();
    return result;
}

void SwashbucklingResultPopUp::EndBonusRound() {
    // The exchange sets the flag and yields its old value: false on the first call, true from then
    // on, so the totals are reported once.
    if (std::exchange(roundEnded_, true)) return;
    GameUtil::bonusRoundActive = false;
    GameUtil::isMiniGameActive = false;
    GameUtil::coinsChanged = true;
    Player().SetSpinResult();
}

}  // namespace slots
