#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Asks whether the player really wants to quit. Whoever raised it removes it.
class QuitPopUp : public PopUp {
public:
    enum Result { kYes, kNo, kClose };

    QuitPopUp() : PopUp(kQuitPopUp, {"popups"}) {}

    void LoadContent() override;
    void Draw() override;

private:
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont};
};

}  // namespace slots
