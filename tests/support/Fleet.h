#pragma once

#include <ostream>

namespace test {

// One of the game's machines, with what its pay table's features page promises.
struct FleetMachine {
    const char* id;
    bool freeSpins;
    bool bonus;
    bool wildPays;
};

// In the lobby's order.
inline constexpr FleetMachine kFleet[] = {
    {.id = "petsonboard", .freeSpins = true, .bonus = true, .wildPays = true},
    {.id = "piratequeens", .freeSpins = false, .bonus = true, .wildPays = true},
    {.id = "buccaneershop", .freeSpins = true, .bonus = false, .wildPays = true},
    {.id = "ghostarmada", .freeSpins = true, .bonus = true, .wildPays = true},
    {.id = "jewelsofaruba", .freeSpins = true, .bonus = false, .wildPays = true},
    {.id = "dessertedisland", .freeSpins = true, .bonus = true, .wildPays = false},
};

inline void PrintTo(const FleetMachine& machine, std::ostream* out) { *out << machine.id; }

}  // namespace test
