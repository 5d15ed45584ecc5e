/*
 * Thanks the player and pays the coins through `Pay`, which is reached from the button or from
 * `Settle`. The kind of incentive changes only the wording.
 */
#include "popups/bonus/IncentivesPopUp.h"

#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"

namespace slots {

void IncentivesPopUp::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    pirate_.Show("characters/pirate/excited", panel_.At(-75, 10));
    pirate_.SetScaleFromCenter(1.1f);
    buttons_.Add(kCollect, kGreenButton, panel_.At(40, -40))
        .Caption(captions_, "Collect", {0, 1})
        .SetScaleFromCenter(0.8f);
    PlayEffect(kRewardSound);
}

void IncentivesPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    pirate_.Draw();
    buttons_.Draw();
    switch (kind_) {
        case INCENTIVE_TYPE::Share: return DrawThanksFor("spreading the word!");
        case INCENTIVE_TYPE::CrossPromo: return DrawThanksFor("trying the game!");
    }
}

// `deed` completes the sentence begun on the line above it, so it has to read on from "Thank you
// for".
void IncentivesPopUp::DrawThanksFor(std::string_view deed) {
    body_.DrawLeft(panel_.At(0, 40), "Thank you for");
    body_.DrawLeft(panel_.At(0, 25), deed);
    body_.DrawLeft(panel_.At(0, 0), "Here are " + GameUtil::AddCommasInNumber(coins_));
    body_.DrawLeft(panel_.At(0, -15), "coins to spend!");
}

// The coins are credited before the popup is dismissed, and even then `kNoButton` is returned, so
// the caller does not see the press.
int IncentivesPopUp::HandleEndAt(int x, int y) {
    if (buttons_.Release(x, y) == kCollect) {
        Pay();
        Dismiss();
    }
    return kNoButton;
}

// Every call credits the whole of `coins_`, so one popup must come here only once.
void IncentivesPopUp::Pay() const {
    Player().AddCoins(coins_);
    GameUtil::coinsChanged = true;
}

}  // namespace slots
