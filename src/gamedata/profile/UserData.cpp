/*
 * Holds the one shared player profile and is the front through which the game changes it. Most of
 * the work is handed to helpers that share the profile and one queue of calls, while this class
 * keeps the order of steps right. A login asks for the record, checks the reply, reads it into the
 * profile, lets the reporter add the play made in between and then settles what is owed. Changes
 * to the balance are made in the profile first and reported afterwards. A reset pays debts,
 * empties the profile and tells the reporter last.
 */
#include "gamedata/profile/UserData.h"

#include <cinttypes>

#include "bridge/VTFacebookAdapter.h"
#include "engine/system/Log.h"
#include "framework/screen/PopUpManager.h"
#include "framework/services/TVEDate.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/TVENumber.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/AccountCalls.h"
#include "gamedata/profile/BlobAttribute.h"
#include "gamedata/profile/FriendList.h"
#include "gamedata/profile/HourlyBonusClock.h"
#include "gamedata/profile/IdSetText.h"
#include "gamedata/profile/ProgressReporter.h"
#include "gamedata/profile/RecordFields.h"
#include "gamedata/profile/UserBlob.h"
#include "popups/bonus/IncentivesPopUp.h"
#include "popups/notices/ConnectionLostPopUp.h"

namespace slots {
namespace {

constexpr int64_t kMillionaireBalance = 1'000'000;
constexpr char kMillionaireAchievement[] = "a_22";
constexpr std::pair<int, const char*> kLevelAchievements[] = {
    {10, "a_17"}, {20, "a_18"}, {30, "a_19"}, {40, "a_20"}, {50, "a_21"}};
constexpr size_t kLongestDate = 10;

engine::Ref<UserData>& SharedProfile() {
    // The holder is allocated and never freed, so no destructor releases the profile while the
    // program exits. Assigning null to the Ref is how it is let go.
    static auto* profile = new engine::Ref<UserData>;
    return *profile;
}

Json::Value SegmentationUpdate(const Segmentation& weights) {
    using namespace record_field;
    // Starts as null and turns into an object at the first key assigned.
    Json::Value update;
    const auto put = [&](const char* factorKey, float factor, const char* countKey, int count) {
        using namespace BlobAttribute;
        // %g keeps six significant digits, so a factor of 1.2345678 is sent as 1.23457.
        update[factorKey] = CreateJsonToSetData(engine::Format("%g", factor), kNumber);
        update[countKey] = CreateJsonToSetData(std::to_string(count), kNumber);
    };
    put(kMonetizationFactor, weights.monetizationFactor, kMonetizationCount,
        weights.monetizationCount);
    put(kViralityFactor, weights.viralityFactor, kViralityCount, weights.viralityCount);
    put(kActivityFactor, weights.activityFactor, kActivityCount, weights.activityCount);
    return update;
}

void SetUserDataResponse(const std::string& /*reply*/) {
    // The reply is not looked at. When ReadRecord sends an upgrade, the profile has been filled
    // already, and this merely announces it once the server has answered.
    tolvane::Post(notification::kClientGetUserData);
}

}  // namespace

// The reporter, the account calls and the bonus clock take *calls_ by reference, so calls_ has to
// be declared before them: members are initialised in the order of declaration, not in the order
// written here.
UserData::UserData()
    : calls_(std::make_unique<CallQueue>()),
      reporter_(std::make_unique<ProgressReporter>(profile_, *calls_)),
      account_(std::make_unique<AccountCalls>(profile_, *calls_)),
      bonusClock_(std::make_unique<HourlyBonusClock>(*calls_)),
      friends_(std::make_unique<FriendList>()) {
    observations_.Add(notification::kOlderFBFeedPublishSuccess,
                      [this] { UpdateUserSegmentationFeed(); });
    observations_.Add(notification::kOlderFBInviteSuccess, [this](engine::Object* data) {
        // Data of another type, or none, casts to null and is ignored.
        const auto* count = dynamic_cast<TVENumber<int>*>(data);
        if (count) UpdateUserSegmentationInvite(count->getValue());
    });
}

UserData::~UserData() = default;

UserData* UserData::GetInstance() {
    // Made on first use, and made anew by the first call after ForceResetInstance. The pointer
    // handed out does not keep the object alive, so callers should fetch it again instead of
    // storing it.
    if (!SharedProfile()) SharedProfile() = engine::MakeRef<UserData>();
    return SharedProfile().get();
}

void UserData::ForceResetInstance() { SharedProfile() = nullptr; }

void UserData::ResetInstance() {
    // The next login may be another player's.
    if (reporter_->HoldsRecord()) PayOwedAchievements();
    // Taken after the payment, so that the totals given to the reporter include it, and before the
    // lines below wipe them.
    const Totals played = profile_.progress.GetTotals();
    profile_.details = {};
    profile_.progress.SetCoins(0);
    profile_.progress.SetXp(0);
    profile_.progress.SetLevel(1);
    profile_.achievements.Forget();
    profile_.achievementObtained = false;
    bonusWin_ = 0;
    friends_->Reset();
    reporter_->OnReset(played);
}

void UserData::PurgeUserDataConnections() {
    calls_->Purge();
    // The reporter also drops the question it was keeping track of, along with the play gathered
    // for it.
    reporter_->OnPurge();
}

bool UserData::HasPendingWrites() const { return calls_->HasWrites(); }

void UserData::SavePendingWrites() { calls_->SaveWrites(); }

// The record

void UserData::GetUserData() {
    // The user id is copied when the question is asked. If another player has logged in by the
    // time the reply comes, the ids differ and the record is not read into the wrong profile.
    const auto onReply = [this, askedFor = GetUserID()](const std::string& reply) {
        const std::optional<Json::Value> result = ResultOf(reply);
        if (askedFor == GetUserID() && result) {
            GetUserDataResponse(*result);
        } else if (askedFor == GetUserID()) {
            tolvane::Post(notification::Unusable(notification::kClientGetUserData));
        }
        // Comes after the record has been read, because ReadRecord still asks the reporter for the
        // play since the question. It is told of replies that went unused as well.
        reporter_->OnRecordAskEnded(askedFor);
    };
    const auto onFailure = [this, askedFor = GetUserID()](CallFailure failure) {
        // A resent call may still bring the record, so its question stays open.
        if (failure != CallFailure::Resent) reporter_->OnRecordAskEnded(askedFor);
    };
    // Before the call is sent, so that play is counted from a moment no later than the one the
    // server answers for.
    reporter_->OnRecordAskedFor();
    calls_->Send(profile_call::kGetRecord, {GetUserID()}, {onReply, onFailure});
}

void UserData::GetUserDataResponse(const Json::Value& result) {
    // A missing or unreadable flag counts as 0, a failure. The time is required too, as the bonus
    // clock is set from it.
    const bool success = WholeNumberOf(Member(result, "success")).value_or(0) != 0;
    const std::optional<int64_t> serverTime = WholeNumberOf(Member(result, "requestTime"));
    if (success && serverTime && Member(result, "user").isObject()) {
        return ReadRecord(UserBlob(result["user"], profile_), *serverTime);
    }
    engine::LogFailure("The server did not send the player's record");
    tolvane::RaisePopUp(engine::MakeRef<ConnectionLostPopUp>());
}

void UserData::ReadRecord(const UserBlob& record, int64_t serverTime) {
    // Must be taken before ReadInto overwrites the totals. With 500 coins when the record was
    // asked for and 700 now, a record of 500 puts the balance back to 500, and the 200 won in
    // between survive just in this value.
    const ProgressReporter::Meanwhile meanwhile = reporter_->PlaySinceAsked();
    record.ReadInto(profile_);
    bonusClock_->Set(serverTime, record.LastBonusMilliseconds());
    if (record.IsNew()) GameUtil::welcomeBonusPending = true;

    // With nothing to upgrade the profile is announced right away; otherwise SetUserDataResponse
    // does it when the server replies to the update.
    if (record.Upgrade().empty()) {
        tolvane::Post(notification::kClientGetUserData);
    } else {
        SetUserData(record.Upgrade());
    }
    // Last, so that the upgrade's defaults cannot overwrite totals that are uploaded now.
    reporter_->OnRecordRead(meanwhile);
    // After the reporter has restored the meantime's play, so that payments build on the final
    // balance.
    SettleOwed();
}

// What an earlier game promised and could not pay before it ended. An achievement whose grant
// never reached the server is granted again; the lobby shows the popups of those still owed.
void UserData::SettleOwed() {
    const OwedToPlayer owed = Owed();
    // Coins go through AddCoins, which reports them, so that a debt paid here reaches the server
    // like any other grant.
    if (const int64_t coins = owed.TakeCoins(); coins != 0) {
        engine::Log("Paying %" PRId64 " coins that the last game owed", coins);
        AddCoins(coins);
    }
    for (const std::string& id : owed.Achievements()) SetAchievement(id);
}

// Without the popups that the lobby would have shown. Wins are left to whoever holds them: a
// machine pays when it is left, and the next reading of this player's record pays what a game left
// behind.
void UserData::PayOwedAchievements() {
    const OwedToPlayer owed = Owed();
    int64_t coins = 0;
    for (const std::string& id : owed.Achievements()) {
        // An achievement counts when TakeAchievement agrees to it. The rewards are summed first,
        // so three debts of which two can be taken lead to one grant of two rewards, not two
        // separate reports.
        if (owed.TakeAchievement(id)) coins = AddAmounts(coins, OwedToPlayer::kAchievementReward);
    }
    if (coins != 0) AddCoins(coins);
}

void UserData::SetUserData(const Json::Value& update) {
    calls_->Send(profile_call::kUpdateRecord, {GetUserID(), update}, {SetUserDataResponse});
}

std::string UserData::FormatDate(int64_t seconds) {
    // Month, day and year without padding: 5 January 2024 gives 1-5-2024, and the longest usual
    // form, 12-31-2024, just fits the ten characters.
    const tolvane::TVEDate date(seconds);
    return engine::Format("%d-%d-%d", date.getMonth(), date.getDay(), date.getYear())
        .substr(0, kLongestDate);
}

// Identity and account

void UserData::SetUserID(const std::string& id) {
    // Keeps the id as it was given, for guests too, while the user id depends on the kind of
    // login. GameUtil must therefore know the kind before this is called.
    profile_.facebookID = id;
    profile_.userID = GameUtil::GetInstance()->IsFBLogin() ? SocialUserID(id) : id;
}

void UserData::SetGuestDeviceID(const std::string& id) { guestDeviceID_ = DeviceUserID(id); }

void UserData::GetUniqueUserIDFromServer() { account_->FetchGameID(); }

void UserData::SyncAccounts() {
    // Linking is handed over as the continuation instead of being called on the next line, where
    // it would run while the guest's record might still be on its way. The record completed is
    // that of the stored game id, not of the current user id.
    reporter_->CompleteRecordOf(StoredGameID(), [this] { account_->LinkToSocialAccount(); });
}

void UserData::GetFBAppUserID() {
    // Listens before asking, so an answer that comes at once is not missed. GotFBAppUserID ends
    // the listening.
    observations_.Add(notification::kOlderFBAppUserIDReceived,
                      [this](engine::Object* id) { GotFBAppUserID(engine::TextOf(id)); });
    veltrano::VTFacebookAdapter::GetInstance()->GetUserID();
}

void UserData::GotFBAppUserID(const std::string& id) {
    observations_.Remove(notification::kOlderFBAppUserIDReceived);
    SetFBAppUserID(id);
}

void UserData::SetFBAppUserID(const std::string& id) { account_->SendAppUserID(id); }

void UserData::SetUserLastLogin() { account_->SendLastLogin(); }

void UserData::SetUserSupportDetails(const std::string& message) {
    account_->SendFeedback(message);
}

void UserData::SetAndroidPushId() { account_->SendPushIDs(); }

void UserData::SetAPNSData() { account_->SendPushKeys(); }

// Progress

void UserData::SetTotalCoins(int64_t coins) {
    profile_.progress.SetCoins(coins);
    // The bound is inclusive, and the achievement is asked for at each change that leaves the
    // balance there, not just at the first crossing. Nothing here reports the new balance; callers
    // do that themselves.
    if (coins >= kMillionaireBalance) SetAchievement(kMillionaireAchievement);
}

void UserData::AddCoins(int64_t coins) {
    // Adding 200 to 999900 gives 1000100, which asks for the achievement first; the report then
    // names the 200, not the new balance.
    SetTotalCoins(AddAmounts(GetTotalCoins(), coins));
    reporter_->ReportGrant(coins);
}

void UserData::IncrimentLevel() {
    profile_.progress.GainLevel();
    for (const auto& [level, achievement] : kLevelAchievements) {
        // Compares for equality, so the step from 9 to 10 grants a_17 and the step to 11 grants
        // nothing. A level that is passed over would not be made up for later.
        if (level == GetLevel()) SetAchievement(achievement);
    }
}

void UserData::SetSpinResult() { reporter_->ReportTotals(); }

void UserData::SyncOfflineData() { reporter_->UploadSaved(); }

void UserData::SetAchievement(const std::string& id) { reporter_->GrantAchievement(id); }

void UserData::CollectAchievementReward(const std::string& id) {
    // The debt is struck off before the coins are added, so collecting again for the same id ends
    // here without a second reward.
    if (!Owed().TakeAchievement(id)) return;
    // Its popup may have been shown before the server's answer arrived.
    if (profile_.obtainedAchievement == id) profile_.achievementObtained = false;
    AddCoins(OwedToPlayer::kAchievementReward);
}

void UserData::PublishAchievement(const std::string& id) {
    if (!GameUtil::GetInstance()->IsFBLogin()) return;

    WithContent("an achievement's story", [&](const GameData& content) {
        veltrano::VTFacebookAdapter::GetInstance()->PublishToFeed(
            *content.GetFeed(content.GetFeedIdForAchievement(id)));
    });
}

void UserData::GetHourlyBonusData() { bonusClock_->Fetch(GetUserID()); }

void UserData::ResetHourlyBonus() { bonusClock_->Restart(GetUserID()); }

// Machines

void UserData::GetUnlockedMachines() {
    // Remembers the list as it was when the question was sent, to tell later unlocks from older
    // ones.
    const auto onReply = [this, asked = profile_.unlockedMachines](const std::string& reply) {
        const std::optional<Json::Value> machines = ResultOf(reply);
        if (!machines) {
            return tolvane::Post(notification::Unusable(notification::kClientGetMachineUnlockData));
        }

        // An unlock made while the list was on its way reaches the server after it.
        std::vector<std::string> unlocked = LeadingStrings(*machines);
        for (const std::string& machine : profile_.unlockedMachines) {
            const auto isIn = [&](const auto& list) {
                return std::ranges::count(list, machine) > 0;
            };
            // Keeps a machine that is in neither list. Asked with A, answered with A and B, and
            // with C unlocked since, the result is A, B, C. A machine that was known when asking
            // but is missing from the answer is dropped, because the server decides about those.
            if (!isIn(asked) && !isIn(unlocked)) unlocked.push_back(machine);
        }
        profile_.unlockedMachines = std::move(unlocked);
        tolvane::Post(notification::kClientGetMachineUnlockData);
    };
    calls_->Send(profile_call::kGetMachines, {GetUserID()}, {onReply});
}

bool UserData::IsMachineUnlocked(const std::string& machine) const {
    return std::ranges::any_of(profile_.unlockedMachines, [&](const std::string& unlocked) {
        engine::Log("Comparing machine %s with unlocked %s", machine.c_str(), unlocked.c_str());
        return unlocked == machine;
    });
}

void UserData::UnlockMachine(const std::string& machine, int64_t cost) {
    // Without this, a second request would charge the cost again and list the machine twice.
    if (IsMachineUnlocked(machine)) return;

    SetTotalCoins(AddAmounts(GetTotalCoins(), -cost));
    // Listed at once, without waiting for the server, which is why GetUnlockedMachines has to
    // merge its reply with this list.
    profile_.unlockedMachines.push_back(machine);
    reporter_->ReportUnlock(machine, cost);
}

// Promotions and segmentation

bool UserData::IsCrossPromoShown(const std::string& promoID) const {
    return id_set::Contains(profile_.crossPromosShownText, promoID);
}

void UserData::SetCrossPromoShown(const std::string& promoID) {
    // The update below carries the whole set, not the one id, so a repeat would send what the
    // server has been sent before.
    if (IsCrossPromoShown(promoID)) return;

    std::string& shown = profile_.crossPromosShownText;
    shown = id_set::With(shown, promoID);
    calls_->Send(profile_call::kSetPromotions,
                 {GetUserID(), BlobAttribute::TextUpdate(record_field::kCrossPromosShown, shown)});
}

void UserData::SetUserSegmentation(int action) {
    if (action == kMonetizationAction) AddToCount(segmentation().monetizationCount, 1);
    if (action == kViralityAction) AddToCount(segmentation().viralityCount, 1);
    if (action == kActivityAction) AddToCount(segmentation().activityCount, 1);
    // Sends all the factors and counts, whichever action was given. Callers that change a factor
    // therefore do so first, and one call carries both.
    calls_->Send(profile_call::kSetSegmentation, {GetUserID(), SegmentationUpdate(segmentation())});
}

void UserData::UpdateUserSegmentationInvite(int count) {
    WithContent("the weight of an invitation", [&](const GameData& content) {
        // The factor grows with the number of invitations, the count by one for each report: three
        // invitations at a weight of 0.5 add 1.5 to the factor and 1 to the count.
        segmentation().viralityFactor += content.GetInviteViralityWeightage() * count;
        SetUserSegmentation(kViralityAction);
    });
}

void UserData::UpdateUserSegmentationFeed() {
    WithContent("the weight or reward of a story", [&](const GameData& content) {
        segmentation().viralityFactor += content.GetPublishViralityWeightage();
        SetUserSegmentation(kViralityAction);
        // A reward of 0 or less raises no popup, though the story has been counted all the same.
        if (const int64_t reward = content.GetIncentiveAmount("share"); reward > 0) {
            tolvane::RaisePopUp(engine::MakeRef<IncentivesPopUp>(INCENTIVE_TYPE::Share, reward));
        }
    });
}

// Friends

void UserData::GetFriendsData() { friends_->Request(*calls_); }

int UserData::GetFriendsCount() const { return friends_->count; }

void UserData::SetFriendsCount(int count) { friends_->count = count; }

FriendsData* UserData::GetFriend(int index) const {
    const Friends& friends = friends_->friends;
    // An index outside the list, or any index into an empty one, gives null, so callers must
    // check. The signed size keeps the comparison with an int sound.
    return index >= 0 && index < std::ssize(friends) ? friends[index].get() : nullptr;
}

void UserData::QuickSort(int first, int last, Friends& list) {
    // Sorts the richest first, with both bounds inclusive. Ranges of one or none end here, so an
    // empty list may be passed as 0 and -1.
    if (first >= last) return;

    const int pivot = Partition(first, last, list);
    QuickSort(first, pivot - 1, list);
    QuickSort(pivot + 1, last, list);
}

int UserData::Partition(int first, int last, Friends& list) {
    // The pivot at first lies outside the range being partitioned, so it stays in place while the
    // others are compared with it. Friends with equal coins count as not richer, and their order
    // among themselves is not kept.
    const auto isRicher = [&](const auto& other) {
        return other->GetCoins() > list[first]->GetCoins();
    };
    // Stepping back by one finds the last richer friend, or the pivot itself when there is none.
    // For 50, 80, 20, 90 the richer 80 and 90 move to positions 1 and 2; the swap then puts 50 at
    // position 2, which is returned, with 20 behind it.
    const auto pivot =
        std::partition(list.begin() + first + 1, list.begin() + last + 1, isRicher) - 1;
    std::swap(list[first], *pivot);
    return static_cast<int>(pivot - list.begin());
}

void UserData::AddGotNewImageObserver() { friends_->ObservePictures(); }

void UserData::LoadNewImage(const std::string& path) { friends_->AddPicture(path); }

std::vector<std::string> UserData::getNewImagePathArray() const { return friends_->PicturePaths(); }

}  // namespace slots
