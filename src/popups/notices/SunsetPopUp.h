#pragma once

#include "popups/notices/SiblingGamesNotice.h"

namespace slots {

// The game's last voyage is announced. The lobby removes this on any of its buttons.
class SunsetPopUp : public SiblingGamesNotice {
public:
    SunsetPopUp() : SiblingGamesNotice(kSunsetPopUp, "BRMSunSetPopup_00") {}

    void LoadContent() override;
};

}  // namespace slots
