#pragma once

#include <string_view>

namespace slots {

// What the server is told about one kind of device.
struct Platform {
    std::string_view name;
    // The record's field that says the player has played here; null for an unknown platform.
    const char* recordKey = nullptr;
    const char* appName = "";
    bool hasVendorIDs = false;
};

Platform CurrentPlatform();

}  // namespace slots
