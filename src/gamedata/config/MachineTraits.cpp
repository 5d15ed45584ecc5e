#include "gamedata/config/MachineTraits.h"

#include <algorithm>
#include <iterator>

namespace slots {
namespace {

using enum FeatureCards;

// clang-format off
constexpr MachineTraits kMachines[] = {
    // id                scatters expanding features                   achievement
    {"petsonboard",      true,    false,    Everything,                "a_7"},
    {"ghostarmada",      false,   false,    Everything,                ""},
    {"buccaneershop",    false,   false,    NoBonus,                   "a_2"},
    {"jewelsofaruba",    false,   false,    NoBonus,                   ""},
    {"piratequeens",     false,   true,     ExpandingWithoutFreeSpins, "a_12"},
    {"dessertedisland",  false,   true,     Expanding,                 ""},
};
// clang-format on

}  // namespace

const MachineTraits* TraitsOf(std::string_view machineID) {
    const auto* machine = std::ranges::find(kMachines, machineID, &MachineTraits::id);
    return machine == std::end(kMachines) ? nullptr : machine;
}

}  // namespace slots
