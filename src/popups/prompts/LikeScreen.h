#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Invites the player to like the game's page on the social network. Its buttons act as soon as
// they are touched; it removes itself and reports no button.
// Dormant: the game builds none today; an invitation to like the game's social page would raise it.
class LikeScreen : public PopUp {
public:
    enum Button { kLike, kClose };

    LikeScreen() : PopUp(kLikePopUp, {"popups", "common", "characters"}) {}

    void LoadContent() override;
    void Draw() override;
    void HandleTouchAt(int x, int y) override;

private:
    Picture pirate_;
    Picture lady_;
    Picture banner_;
    Font title_{kCaptionFont, kGold, 16};
    Font body_{"impressBT_20", kWhite, 1.5f};
};

}  // namespace slots
