#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Invites a guest to log in with the social network. The delegator removes it.
class FBLoginPopUp : public PopUp {
public:
    enum Result { kConnect, kClose };

    FBLoginPopUp() : PopUp(kFBLoginPopUp, {"popups", "characters"}) {}

    void LoadContent() override;
    void Draw() override;

private:
    Picture icon_;
    Font body_{kBodyFont, kBrown, 0.5f};
    Font caption_{kCaptionFont, kWhite, 0.4f};
};

}  // namespace slots
