/*
 * Pays an achievement's reward through PayReward alone, whether PayRewardInFront or Settle calls
 * it. A release on Collect publishes the achievement and returns the result, but pays nothing
 * here. The id has to be set before LoadContent, which loads the picture by that name.
 */
#include "popups/rewards/AchievementUnlockedPopUp.h"

#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

constexpr float kIconSide = 128;

}  // namespace

void AchievementUnlockedPopUp::PayReward() const {
    Player().CollectAchievementReward(achievement_);
    // Set on each call, even if the reward had already been collected.
    GameUtil::coinsChanged = true;
}

void AchievementUnlockedPopUp::PayRewardInFront() {
    const auto& queue = tolvane::PopUps().Queue();
    // An empty queue has no front to read, and a front popup of another type casts to null; either
    // way nothing is paid.
    const auto* popUp = queue.empty()
                            ? nullptr
                            : dynamic_cast<const AchievementUnlockedPopUp*>(queue.front().get());
    if (popUp) popUp->PayReward();
}

void AchievementUnlockedPopUp::PublishAchievement(const std::string& id) {
    if (!HUD::GetInstance()->IsFreeSpinActive()) Player().PublishAchievement(id);
}

void AchievementUnlockedPopUp::LoadContent() {
    panel_.Show(kMediumPanel, kScreenCentre);
    stars_.Show("popups/stars_achievement", kScreenCentre);
    coins_.Show("popups/coins", panel_.At(45, 26));
    iconTexture_.LoadTexture(achievement_);
    // A square of 128 at a scale of 0.9 appears about 115 wide.
    icon_.InitializeSimple(0, 0, kIconSide, kIconSide, &iconTexture_);
    icon_.SetScalingFactor(0.9f);
    icon_.SetCenter(panel_.At(-70, -10));
    buttons_.Add(kCollect, kGreenButton, panel_.At(55, -50)).Caption(caption_, "Collect", {0, 1});
    PlayEffect(kRewardSound);
}

void AchievementUnlockedPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    stars_.Draw();
    buttons_.Draw();
    coins_.Draw();
    icon_.Draw();
    title_.DrawCentred(panel_.At(0, 92), "New Achievement!");
    body_.DrawCentred(panel_.At(50, -10), "Collect");
    // The amount is written out here and not taken from kReward, so a new reward means changing
    // both.
    body_.DrawCentred(panel_.At(50, -30), "1,000 coins!");
}

int AchievementUnlockedPopUp::HandleEndAt(int x, int y) {
    const int result = buttons_.Release(x, y);
    if (result == kCollect) PublishAchievement(achievement_);
    return result;
}

}  // namespace slots
