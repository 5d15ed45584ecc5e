#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Shows a new player the coins that the balance has started with; it credits nothing itself.
// Whoever raised it removes it.
class WelcomeBonusPopUp : public PopUp {
public:
    enum Result { kBegin = 1 };

    WelcomeBonusPopUp() : PopUp(kWelcomeBonusPopUp, {"popups", "common", "characters"}) {}

    void LoadContent() override;
    void Draw() override;

private:
    Picture banner_;  // Only places the title.
    Picture picture_;
    Picture coins_;
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont};
    Font title_{kTitleFont, kRed, 1};
    std::string amount_;
};

}  // namespace slots
