#pragma once

#include "popups/notices/RetryNotice.h"

namespace slots {

// A request failed, or the device is offline.
class ConnectionLostPopUp : public RetryNotice {
public:
    ConnectionLostPopUp()
        : RetryNotice(kConnectionLostPopUp, "Server connection failed.", "Please try again!",
                      "Retry") {}
};

}  // namespace slots
