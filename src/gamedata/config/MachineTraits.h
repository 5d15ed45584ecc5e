#pragma once

#include <string>
#include <string_view>

namespace slots {

// Which cards the pay table's features page shows.
enum class FeatureCards { Everything, NoBonus, ExpandingWithoutFreeSpins, Expanding };

// What sets one of the game's machines apart from the others. The machine screen, the pay table,
// the evaluator's pays and the bonus round all read it from here.
struct MachineTraits {
    const char* id;
    bool payingScatters;  // A run of free-spin symbols pays a multiple of the total bet.
    bool expandingWilds;  // A wild anywhere on a reel makes the whole reel wild.
    FeatureCards features;
    const char* bonusGameAchievement;  // Empty for a machine that has none.
};

// The traits of the machine with this id; nullptr for one that the game does not know.
const MachineTraits* TraitsOf(std::string_view machineID);

}  // namespace slots
