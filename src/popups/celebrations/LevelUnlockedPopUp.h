#pragma once

#include <cstdint>

#include "popups/celebrations/CelebrationPopUp.h"
#include "popups/kit/FallingField.h"

namespace slots {

// Announces a new level and its reward, which has been credited already. The delegator removes it.
class LevelUnlockedPopUp : public CelebrationPopUp {
public:
    enum Result { kShare = 1, kCollect };
    static constexpr char kStory[] = "f_1";

    explicit LevelUnlockedPopUp(int level);

    void LoadContent() override;
    void Update() override { confetti_.Update(); }
    void Draw() override;

    // Its news is owed, though the reward is in the balance already: nothing is left to settle.
    bool IsOwed() const override { return true; }

    virtual bool getBetAmountUnlocked() const { return betAmountUnlocked_; }
    virtual void setBetAmountUnlocked(bool unlocked) { betAmountUnlocked_ = unlocked; }
    void ResetConfettiAtIndex(int index) { confetti_.Respawn(index); }

private:
    void DrawTexts();

    int level_;
    int64_t reward_;
    bool betAmountUnlocked_ = false;

    FallingField confetti_{FallingField::Confetti(), kConfettiCount};
    Picture bubble_;
    Picture lady_;
    Font title_{"borisblack_70", kRed};
    Font body_{kBodyFont, kBrown};
    Font number_{"impressBT_120", kOrange};
    Font captions_{"impressBT_50", kWhite, 0, "impressBT_50_shadow_0"};
};

}  // namespace slots
