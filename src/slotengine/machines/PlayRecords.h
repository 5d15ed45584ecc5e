#pragma once

#include <cstdint>

// What playing a machine leaves in the player's profile and on the device, besides coins.
namespace veltrano {

class MachineData;
struct ResultObject;

void CheckSpinAchievements(const ResultObject& result, const MachineData& machine);
// A tenth of the bet; the heads-up display turns it into levels.
void GrantExperience(int64_t totalBet);
// The offer wall's goal is ten spins, so that is as far as the stored count goes.
void CountSpinTowardsOffer();
// How long the player has played before running out of coins.
void RecordOutOfCoinsDuration();

}  // namespace veltrano
