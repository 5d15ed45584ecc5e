#pragma once

#include "popups/notices/RetryNotice.h"

namespace slots {

// The server is closed for maintenance, in the operator's own words.
class MaintenanceModePopUp : public RetryNotice {
public:
    MaintenanceModePopUp(const std::string& title, const std::string& message,
                         const std::string& buttonText)
        : RetryNotice(kMaintenanceModePopUp, title, message, buttonText) {}
};

}  // namespace slots
