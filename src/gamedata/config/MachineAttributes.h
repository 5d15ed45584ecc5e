#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace slots {

// One downloadable archive of a machine.
struct MachineArchive {
    std::string name;
    std::string url;       // Complete, with the server's address.
    std::string checksum;  // MD5.
    float version = 0;
    float bundledVersion = 0;  // Of the copy in the application package, if there is one.

    bool operator==(const MachineArchive&) const = default;
};

// What the machine catalogue says about one machine. Its lobby icon is built from this.
struct MachineAttributes {
    std::string machineName;  // The machine's id everywhere.
    double version = 0;       // The first version of the game that can play it.
    int64_t amountRequired = 0;
    int levelRequired = 0;
    std::string inAppPackName;
    std::string iconName;
    std::string iconURL;  // Complete, with the server's address.
    float iconVersion = 0;
    // Machine skin, symbol skin, sound skin, symbol definition: the order of downloading.
    std::array<MachineArchive, 4> archives;

    bool operator==(const MachineAttributes&) const = default;
};

}  // namespace slots
