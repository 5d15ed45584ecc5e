#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Asks whether the player wants to earn free coins. Either button removes it.
// Dormant: the game builds none today; an offer-wall button would raise it.
class EarnFreeCoinsPopUp : public PopUp {
public:
    enum Result { kClose, kYes };

    EarnFreeCoinsPopUp();

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

private:
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont, kWhite, 1};
    Picture pirate_;
};

}  // namespace slots
