#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Asks the player to update the game. Whoever raised it opens the store.
// Dormant: the game builds none today; a forced update shows the shell's alert instead; an in-game
// notice would raise it.
class ForceUpdatePopUp : public PopUp {
public:
    enum Result { kUpdate = 1 };

    ForceUpdatePopUp() : PopUp(kForceUpdatePopUp, {"popups"}) {}

    void LoadContent() override;
    void Draw() override;

private:
    // Its lines are in the lettering of its button.
    Font body_{kCaptionFont, kBlack};
    Font captions_{kCaptionFont};
};

}  // namespace slots
