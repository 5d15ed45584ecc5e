#pragma once

#include "popups/notices/SiblingGamesNotice.h"

namespace slots {

// The game has been shut down. There is no way to close this.
class ShutDownPopUp : public SiblingGamesNotice {
public:
    ShutDownPopUp() : SiblingGamesNotice(kShutDownPopUp, "BRMShutDown_00") {}
};

}  // namespace slots
