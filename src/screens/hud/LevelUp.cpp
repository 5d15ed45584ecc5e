/*
 * Raises the player's level one step at a time so that each level pays its own reward, then looks
 * for a machine to unlock and raises the popups. Rewards go straight to the balance or, in free
 * spins, into a running total that is also recorded as owed. A pending big win or an active bonus
 * round stops only the announcements, since rewards and unlock come before that check.
 */
#include "screens/hud/LevelUp.h"

#include <optional>
#include <string>

#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/Progress.h"
#include "gamedata/profile/UserData.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/unlock/MachineUnlockSuccessPopup.h"
#include "screens/lobby/MachineIcon.h"

namespace slots {
namespace {

// The level rises before the reward is looked up, so going from 4 to 6 pays the rewards of levels
// 5 and 6.
void GainOneLevel(bool inFreeSpins) {
    Player().IncrimentLevel();
    const int64_t reward = GameData::GetInstance()->GetRewardCoins(Player().GetLevel());
    if (inFreeSpins) {
        GameUtil::deferredLevelRewards = AddAmounts(GameUtil::deferredLevelRewards, reward);
        // Receives the whole running total, not this reward alone: after 100 and then 150, it is
        // set to 250.
        Player().Owed().Set(OwedToPlayer::Source::LevelRewards, GameUtil::deferredLevelRewards);
    } else {
        Player().AddCoins(reward);
        GameUtil::coinsChanged = true;
    }
}

bool IsDueToUnlock(const MachineIcon& machine) {
    return !Player().IsMachineUnlocked(machine.GetName()) &&
           machine.IsMachineAvailableInThisVersion() &&
           GameData::GetInstance()->GetMachineUnlockingLevel(machine.GetName()) <=
               Player().GetLevel();
}

// The first due machine by index wins; others that are due stay locked in this call.
std::optional<std::string> UnlockNextMachine() {
    const GameData& data = *GameData::GetInstance();
    for (int i = 0; i < data.GetNumberOfMachines(); ++i) {
        MachineIcon& machine = *data.GetMachineIconAtIndex(i);
        if (!IsDueToUnlock(machine)) continue;
        Player().UnlockMachine(machine.GetName(), /*cost=*/0);
        machine.Unlock();
        return machine.GetName();
    }
    return std::nullopt;
}

}  // namespace

void RaisePlayerTo(int level, bool inFreeSpins) {
    if (Player().GetLevel() >= level) return;
    while (Player().GetLevel() < level) GainOneLevel(inFreeSpins);
    const std::optional<std::string> machine = UnlockNextMachine();

    if (GameUtil::bigWinPending || GameUtil::bonusRoundActive) return;
    // Until its popup has been shown, however the game ends meanwhile.
    Player().Owed().SetLevelUp(level);
    if (inFreeSpins) {
        GameUtil::levelUpPending = true;
        return;
    }
    tolvane::RaisePopUp(engine::MakeRef<LevelUnlockedPopUp>(level));
    if (!machine) return;
    Player().Owed().SetUnlockedMachine(*machine);
    tolvane::RaisePopUp(engine::MakeRef<MachineUnlockSuccessPopup>(*machine));
}

}  // namespace slots
