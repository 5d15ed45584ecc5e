#pragma once

namespace veltrano {

enum class MachineState {
    Idle,
    Spinning,
    ShowingWins,
    BetweenFreeSpins,
    WaitingOnPopUp,  // Only the game's machines raise popups.
};

}  // namespace veltrano
