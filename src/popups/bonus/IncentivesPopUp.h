#pragma once

#include <cstdint>

#include "popups/kit/PopUp.h"

namespace slots {

// What the player is thanked for: a published story, or trying another game.
enum class INCENTIVE_TYPE { Share, CrossPromo };

// Thanks the player with coins, which its button pays, or the popup itself when it goes unanswered.
// It removes itself and reports no button.
class IncentivesPopUp : public PopUp {
public:
    enum Button { kCollect };

    IncentivesPopUp(INCENTIVE_TYPE kind, int64_t coins)
        : PopUp(kIncentivesPopUp, {"popups", "characters"}), kind_(kind), coins_(coins) {}

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;
    bool IsOwed() const override { return true; }
    void Settle() override { Pay(); }

private:
    void Pay() const;
    void DrawThanksFor(std::string_view deed);

    INCENTIVE_TYPE kind_;
    int64_t coins_;
    Picture pirate_;
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont};
};

}  // namespace slots
