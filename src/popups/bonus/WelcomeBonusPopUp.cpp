/*
 * Lays out the welcome panel and formats the bonus amount once, at load, from the game's content;
 * `Draw` then only repeats it. Touches are left to the base class.
 */
#include "popups/bonus/WelcomeBonusPopUp.h"

#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"

namespace slots {

void WelcomeBonusPopUp::LoadContent() {
    panel_.Show(kMediumPanel, kScreenCentre);
    banner_.Show("popups/baner", panel_.GetCenter());
    coins_.Show("popups/coins", panel_.At(-25, -16));
    buttons_.Add(kBegin, kGreenButton, panel_.At(0, -58)).Caption(captions_, "Begin", {0, 2});
    picture_.Show("popups/welcomeBonus");
    amount_ = GameUtil::AddCommasInNumber(GameData::GetInstance()->GetWelcomeBonusAmount());
    PlayEffect(kRewardSound);
}

void WelcomeBonusPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    buttons_.Draw();
    picture_.Draw();
    coins_.Draw();
    title_.DrawCentred(banner_.At(3, 90), "Welcome to Virod Of Brimhaul");
    // The text starts 4 points from the panel's middle and is shifted by half a line, to stand
    // level with the coins.
    body_.DrawLeft({panel_.GetCenterX() + 4, coins_.GetCenterY() - body_.HalfLine() - 1}, amount_);
    body_.DrawCentred(panel_.At(0, 32), "Welcome Matey!");
    body_.DrawCentred(panel_.At(0, 12), "Enjoy your first bonus!");
}

}  // namespace slots
