#pragma once

namespace slots {

// Raises the player to `level`: pays the reward of every level on the way, unlocks at most one
// machine, and announces both. During free spins the rewards and the popup are left for the
// machine to hand out when the round is over.
void RaisePlayerTo(int level, bool inFreeSpins);

}  // namespace slots
