#pragma once

#include <string>

#include "framework/display/TVETexture2D.h"
#include "gamedata/profile/OwedToPlayer.h"
#include "popups/kit/PopUp.h"

namespace slots {

// Shows a new achievement's picture. The delegator pays its reward and removes the popup; one
// that goes unanswered pays it itself.
class AchievementUnlockedPopUp : public PopUp {
public:
    enum Result { kCollect = 1 };
    static constexpr int64_t kReward = OwedToPlayer::kAchievementReward;

    AchievementUnlockedPopUp() : PopUp(kAchievementUnlockedPopUp, {"popups"}) {}

    // Before the popup is queued. The id is also the name of the picture.
    void setAchievement(std::string id) { achievement_ = std::move(id); }
    const std::string& achievement() const { return achievement_; }
    // Only for a social-network player, and not during free spins.
    static void PublishAchievement(const std::string& id);
    // The one way in which an achievement's reward is paid: once, however often it is shown.
    void PayReward() const;
    // For the delegator's answer to the popup in front.
    static void PayRewardInFront();

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;
    bool IsOwed() const override { return true; }
    void Settle() override { PayReward(); }

private:
    std::string achievement_;
    tolvane::TVETexture2D iconTexture_;
    Picture icon_;
    Picture stars_;
    Picture coins_;
    Font title_{kTitleFont, kRed};
    Font body_{kBodyFont, kBrown, 1};
    Font caption_{kCaptionFont, kWhite, 1};
};

}  // namespace slots
