/*
 * Decides which reports and popups a lobby visit sets off, from stored flags, static flags in
 * GameUtil and the player's profile. The lobby calls in stages: reports from its constructor,
 * bonuses and owed popups as it loads, notices in its first update. The flags that ask for a bonus
 * are cleared as its popup is raised, which keeps repeated calls from raising it twice.
 */
#include "screens/lobby/LobbyVisit.h"

#include <algorithm>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/Clock.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/CrossPromoGame.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/UserData.h"
#include "popups/bonus/HourlyBonusPopUp.h"
#include "popups/bonus/IncentivesPopUp.h"
#include "popups/bonus/WelcomeBonusPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/login/SocialActions.h"
#include "popups/notices/SunsetPopUp.h"
#include "popups/prompts/RateScreen.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "popups/unlock/MachineUnlockSuccessPopup.h"

namespace slots::lobby_visit {
namespace {

using engine::MakeRef;
using tolvane::Misc;
using tolvane::RaisePopUp;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kVisitsPerRatePrompt = 3;
constexpr int kVisitsPerLoginPrompt = 2;

bool IsGuest() { return !GameUtil::GetInstance()->IsFBLogin(); }

// Keeps a popup from being raised again while one of its kind still waits.
bool IsQueued(PopUpID id) {
    return std::ranges::any_of(tolvane::PopUps().Queue(),
                               [&](const auto& popUp) { return popUp->GetPopUpID() == id; });
}

bool IsAchievementQueued(const std::string& id) {
    return std::ranges::any_of(tolvane::PopUps().Queue(), [&](const auto& popUp) {
        // Several achievements can wait at once, so the name is compared and not just the kind;
        // popups of other kinds yield null from the cast.
        const auto* shown = dynamic_cast<const AchievementUnlockedPopUp*>(popUp.get());
        return shown && shown->achievement() == id;
    });
}

}  // namespace

void ReportNewSession() {
    const int session = Misc().GetInteger(stored_key::kLogSessionCount, 0);
    // The static takes the new number in the same step: with 4 remembered and 5 stored the login
    // counts, and the next lobby finds 5 and leaves.
    if (std::exchange(GameUtil::segmentedSessionCount, session) == session) return;
    WithContent("the weight of a login", [](const GameData& content) {
        Player().segmentation().activityFactor += content.GetLogGameActivityWeightage();
        Player().SetUserSegmentation(UserData::kActivityAction);
    });
}

void PublishUnlockStory() {
    // For a guest the flag stays set, so the story goes out from a later lobby once the player has
    // logged in.
    if (IsGuest() || !Misc().GetBoolean(stored_key::kMachineUnlockStatus, false)) return;
    ShareStory(MachineUnlockSuccessPopup::kStory);
    Misc().SaveBoolean(stored_key::kMachineUnlockStatus, false);
}

void StampDay() {
    const int64_t now = engine::Clock::Seconds();
    // Measured in elapsed seconds, not calendar days: a stamp of 1000 holds through 87400 and is
    // replaced from 87401 on.
    if (now - Misc().GetLong(stored_key::kDailyActionTime, 0) > kSecondsPerDay) {
        Misc().SaveLong(stored_key::kDailyActionTime, now);
    }
}

void OfferBonus() {
    GameData& data = *GameData::GetInstance();
    if (data.IsDailyBrimhaulActive()) {
        // A pending welcome bonus stays pending here, because its flag is cleared in the next
        // branch.
        data.ResetBonuses();
    } else if (std::exchange(GameUtil::welcomeBonusPending, false)) {
        RaisePopUp(MakeRef<WelcomeBonusPopUp>());
        data.ResetBonuses();
    } else {
        OfferRequestedHourlyBonus();
    }
}

void OfferRequestedHourlyBonus() {
    // The lobby calls this in each update; clearing the flag makes one request one popup.
    if (std::exchange(GameUtil::hourlyBonusPopUpRequested, false)) {
        RaisePopUp(MakeRef<HourlyBonusPopUp>());
    }
}

void ShowOwedPopUps() {
    const OwedToPlayer owed = Player().Owed();
    if (const int level = owed.LevelUp(); level > 0 && !IsQueued(kLevelUnlockedPopUp)) {
        RaisePopUp(MakeRef<LevelUnlockedPopUp>(level));
    }
    if (const std::string machine = owed.UnlockedMachine();
        !machine.empty() && !IsQueued(kMachineUnlockSuccessPopUp)) {
        RaisePopUp(MakeRef<MachineUnlockSuccessPopup>(machine));
    }
    for (const std::string& id : owed.Achievements()) {
        if (IsAchievementQueued(id)) continue;
        auto popUp = MakeRef<AchievementUnlockedPopUp>();
        popUp->setAchievement(id);
        RaisePopUp(popUp);
    }
}

void CrossPromoReward() {
    for (const auto& game : GameUtil::GetInstance()->GetCrossPromoGames()) {
        if (Player().IsCrossPromoShown(game->getPromoID())) continue;
        // Cleared once an unshown game is found; if there is none, the request stays stored.
        Misc().SaveBoolean(stored_key::kAddCrossPromoCoins, false);
        Player().SetCrossPromoShown(game->getPromoID());
        if (game->getCoinsReward() > 0) {
            RaisePopUp(
                MakeRef<IncentivesPopUp>(INCENTIVE_TYPE::CrossPromo, game->getCoinsReward()));
        }
        return;
    }
}

void AddPopUpToQueue() {
    const int visit = GameUtil::GetInstance()->GetLobbyScreenOpenCount();
    RaisePopUp(MakeRef<SunsetPopUp>());
    // Visit 3 calls for the rating, visit 4 for the login and visit 6 for both, if the other
    // conditions hold.
    if (visit % kVisitsPerRatePrompt == 0 &&
        !Misc().GetBoolean(stored_key::kPlayerHasRatedGame, false)) {
        RaisePopUp(MakeRef<RateScreen>());
    }
    if (visit % kVisitsPerLoginPrompt == 0 && !GameUtil::enteredLobbyFromLoading) {
        InviteGuestToLogIn();
    }
}

void InviteGuestToLogIn() {
    if (IsGuest()) RaisePopUp(MakeRef<FBLoginPopUp>());
}

}  // namespace slots::lobby_visit
