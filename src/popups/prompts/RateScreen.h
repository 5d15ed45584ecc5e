#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Asks the player to rate the game on its store page. It removes itself and reports no button.
class RateScreen : public PopUp {
public:
    enum Button { kGo, kClose };

    RateScreen() : PopUp(kRatePopUp, {"popups"}) {}

    void LoadContent() override;
    void Draw() override;
    void HandleTouchAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

private:
    Picture stars_;
    Font title_{"yikes_40", kBrown, 1};
    Font body_{kBodyFont, kBrown, 1};
    Font captions_{kBodyFont, kWhite, 1};
};

}  // namespace slots
