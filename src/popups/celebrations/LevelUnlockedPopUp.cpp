/*
 * Announces a level with the reward looked up on construction. Loading the popup also clears the
 * stored notice of that level. Each frame moves the confetti and draws it behind the panel, with
 * the texts last, over the buttons.
 */
#include "popups/celebrations/LevelUnlockedPopUp.h"

#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

// Content whose levels stop short of this one names no reward for it, and the popup shows none.
int64_t RewardFor(int level) {
    // Stays 0 when `WithContent` does not run the lambda.
    int64_t reward = 0;
    WithContent("the reward of a level",
                [&](const GameData& content) { reward = content.GetRewardCoins(level); });
    return reward;
}

}  // namespace

LevelUnlockedPopUp::LevelUnlockedPopUp(int level)
    : CelebrationPopUp(kLevelUnlockedPopUp, {"popups", "common", "characters", "MGChapter1Level1"}),
      level_(level),
      reward_(RewardFor(level)) {}

void LevelUnlockedPopUp::LoadContent() {
    panel_.Show(kLargePanel);
    bubble_.Show("popups/bubbleAndStars");
    lady_.Show("characters/lady/ladyRight", panel_.At(-105, -25));
    buttons_.Add(kCollect, kGreenButton, {230, 60});
    buttons_.Add(kShare, kBlueButton, {350, 60});
    PlayTune("slotsWin.wav");
    // Shown, it need not be shown again after the game has ended.
    const OwedToPlayer owed = Player().Owed();
    // Only this level's notice is cleared. If the popup is for level 7 and level 8 is stored, the
    // 8 stays to be announced.
    if (owed.LevelUp() == level_) owed.SetLevelUp(0);
}

void LevelUnlockedPopUp::Draw() {
    DrawOverlay();
    confetti_.Draw();
    panel_.Draw();
    bubble_.Draw();
    lady_.Draw();
    buttons_.Draw();
    DrawTexts();
}

// The button captions are placed from the buttons themselves, so they follow when a button is
// moved in `LoadContent`. The line about the bet appears only after `setBetAmountUnlocked(true)`.
void LevelUnlockedPopUp::DrawTexts() {
    title_.DrawRight(panel_.At(60, 102), "Level Up!");
    body_.DrawRight(panel_.At(65, 55), "You are now at level:");
    body_.DrawRight(panel_.At(125, -80), "Yar! " + std::to_string(reward_) + " Bonus Chips!");
    number_.DrawRight(panel_.At(55, -25), GameUtil::AddCommasInNumber(level_));
    captions_.DrawRight(buttons_[kShare].At(24, -12), "Share");
    captions_.DrawRight(buttons_[kCollect].At(29, -12), "Collect");
    if (betAmountUnlocked_) body_.DrawCentred(panel_.At(60, -40), "New Bet Amount Unlocked!");
}

}  // namespace slots
