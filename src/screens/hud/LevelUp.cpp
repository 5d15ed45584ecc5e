#include "screens/hud/LevelUp.h"

#include <optional>
#include <string>

#include "bridge/MiscAdapter.h"
#include "engine/core/Text.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"

namespace slots {
namespace {

void GainOneLevel(bool inFreeSpins) {
    Player().IncrimentLevel();
    const int64_t reward = GameData::GetInstance()->GetRewardCoins(Player().GetLevel());
    if (inFreeSpins) {
        GameUtil::deferredLevelRewards += reward;
    } else {
        Player().AddCoins(reward);
        GameUtil::coinsChanged = true;
    }
}

bool IsDueToUnlock(const MachineAttributes& machine) {
    return !Player().IsMachineUnlocked(machine.machineName) &&
           machine.version <= engine::ToDouble(tolvane::Misc().GetGameVersion()) &&
           GameData::GetInstance()->GetMachineUnlockingLevel(machine.machineName) <=
               Player().GetLevel();
}

std::optional<std::string> UnlockNextMachine() {
    for (const MachineAttributes& machine : GameData::GetInstance()->GetMachines()) {
        if (!IsDueToUnlock(machine)) continue;
        Player().UnlockMachine(machine.machineName, /*cost=*/0);
        // WIRE: MachineIcon: Unlock() this machine's icon, and share its version rule above
        return machine.machineName;
    }
    return std::nullopt;
}

}  // namespace

void RaisePlayerTo(int level, bool inFreeSpins) {
    if (Player().GetLevel() >= level) return;
    while (Player().GetLevel() < level) GainOneLevel(inFreeSpins);
    const std::optional<std::string> machine = UnlockNextMachine();

    if (GameUtil::bigWinPending || GameUtil::bonusRoundActive) return;
    if (inFreeSpins) {
        GameUtil::levelUpPending = true;
        return;
    }
    tolvane::RaisePopUp(engine::MakeRef<LevelUnlockedPopUp>(level));
    // WIRE: MachineUnlockSuccessPopup: if (machine) raise one for *machine
}

}  // namespace slots
