/*
 * Updates what a spin changes besides coins: achievements, experience, the offer's spin count and
 * a play duration. The functions keep no state of their own; it lives in the player's profile, in
 * `GameUtil` and in the device's stored values.
 */
#include "slotengine/machines/PlayRecords.h"

#include <algorithm>
#include <climits>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "screens/hud/HUD.h"
#include "slotengine/evaluation/ResultObject.h"
#include "slotengine/machines/MachineData.h"

namespace veltrano {
namespace {

using slots::GameUtil;
using slots::Player;
using tolvane::Misc;

constexpr int kCoinsPerExperiencePoint = 10;
constexpr int kOfferSpins = 10;

}  // namespace

void CheckSpinAchievements(const ResultObject& result, const MachineData& machine) {
    if (result.freeSpinTriggered) Player().SetAchievement(machine.GetFreeSpinAchievement());
    // The runs are compared exactly, so five in a row does not also grant the achievement for
    // four.
    if (result.longestRun == 4) Player().SetAchievement(machine.GetFourInRowAchievement());
    if (result.longestRun == 5) Player().SetAchievement(machine.GetFiveInRowAchievement());
}

void GrantExperience(int64_t totalBet) {
    if (!slots::GameData::GetInstance()->IsLevelMax(Player().GetLevel())) {
        // Whole division drops the rest: a bet of 95 gives 9 points, one below 10 gives none. The
        // sum is made in 64 bits and capped before it is narrowed to an int.
        const int64_t xp = Player().GetXP() + totalBet / kCoinsPerExperiencePoint;
        Player().SetXP(static_cast<int>(std::min<int64_t>(xp, INT_MAX)));
    }
    slots::HUD::GetInstance()->CalculateProgress();
}

void CountSpinTowardsOffer() {
    // The stored count is read afresh on each call. Once it is 10, the count in memory goes to 11
    // and is not saved, so the next call starts from 10 again. During a bonus round the count is
    // loaded but not raised.
    GameUtil::offerSpinCount = Misc().GetInteger(stored_key::kOfferSpinCount, 0);
    if (GameUtil::bonusRoundActive) return;
    if (++GameUtil::offerSpinCount <= kOfferSpins) {
        Misc().SaveInteger(stored_key::kOfferSpinCount, GameUtil::offerSpinCount);
    }
}

void RecordOutOfCoinsDuration() {
    const int64_t now = engine::Clock::Seconds();
    const int64_t played = Misc().GetLong(stored_key::kApplicationDuration, 0);
    const int64_t start = Misc().GetLong(stored_key::kApplicationStartTime, now + played);
    const int previous = Misc().GetInteger(stored_key::kOutOfCoinsDuration, 0);
    Misc().SaveInteger(stored_key::kOutOfCoinsDuration, static_cast<int>(now - start - previous));
}

}  // namespace veltrano
