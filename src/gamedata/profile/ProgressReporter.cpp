#include "gamedata/profile/ProgressReporter.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/BlobAttribute.h"
#include "gamedata/profile/IdSetText.h"
#include "gamedata/profile/OfflineStore.h"
#include "gamedata/profile/OwedToPlayer.h"
#include "gamedata/profile/Platform.h"
#include "gamedata/profile/RecordFields.h"
#include "gamedata/profile/UserBlob.h"
#include "popups/notices/ConnectionLostPopUp.h"

namespace slots {

using namespace BlobAttribute;

namespace {

// Reading ends at the first total that the update lacks.
Totals ReadTotals(const Json::Value& update, Totals totals) {
    for (const auto& total : record_field::kTotals) {
        const std::optional<std::string> text = ReadFromUpdate(update, total.key, kNumber);
        if (!text) break;
        total.read(totals, *text);
    }
    return totals;
}

// The base, and on top of it what the player did between `before` and `after`.
Totals Replayed(const Totals& base, const Totals& before, const Totals& after) {
    const auto replayed = [&](auto Totals::*total) {
        return AddAmounts(base.*total, AddAmounts(after.*total, -int64_t{before.*total}));
    };
    return {.xp = static_cast<int>(replayed(&Totals::xp)),
            .totalCoins = replayed(&Totals::totalCoins),
            .maxWin = std::max(base.maxWin, after.maxWin),
            .totalFreeSpins = static_cast<int>(replayed(&Totals::totalFreeSpins)),
            .totalSpins = static_cast<int>(replayed(&Totals::totalSpins)),
            .bonusRounds = static_cast<int>(replayed(&Totals::bonusRounds))};
}

}  // namespace

void ProgressReporter::OnReset(const Totals& played) {
    ++resets_;
    awaitingRecord_ = true;
    holdsRecord_ = false;
    upload_.reset();
    // A record under way still comes, and still lacks what was played before the reset.
    if (!asking_) return;
    std::vector<Stretch>& stretches = asking_->meanwhile.stretches;
    stretches.back().to = played;
    const Totals now = profile_.progress.GetTotals();
    stretches.push_back({now, now});
}

// The server reads the record before any write that is made from now on.
void ProgressReporter::OnRecordAskedFor() {
    if (asking_ && asking_->userID == profile_.userID) return;
    const Totals now = profile_.progress.GetTotals();
    const KeptTotals kept = OfflineStore(profile_.userID).Kept();
    asking_ = Asking{profile_.userID, {.stretches = {{now, now}}, .kept = kept}};
}

void ProgressReporter::OnRecordAskEnded(const std::string& userID) {
    if (asking_ && asking_->userID == userID) asking_.reset();
}

ProgressReporter::Meanwhile ProgressReporter::PlaySinceAsked() {
    const Totals now = profile_.progress.GetTotals();
    std::optional<Asking> asking = std::exchange(asking_, std::nullopt);
    if (!asking || asking->userID != profile_.userID) {
        return {.stretches = {}, .kept = OfflineStore(profile_.userID).Kept()};
    }

    asking->meanwhile.stretches.back().to = now;
    return std::move(asking->meanwhile);
}

void ProgressReporter::OnRecordRead(const Meanwhile& meanwhile) {
    awaitingRecord_ = false;
    holdsRecord_ = true;
    upload_.reset();
    if (meanwhile.kept.IsAheadOf(profile_.progress.GetTotals())) UploadSaved(meanwhile.kept.totals);
    KeepOnTop(meanwhile);
}

// Reports made meanwhile wait behind the read, and are replaced here before they can undo it.
void ProgressReporter::KeepOnTop(const Meanwhile& meanwhile) {
    bool granted = false;
    for (const std::string& id : meanwhile.achievements) {
        if (profile_.achievements.IsAchieved(id)) continue;
        profile_.achievements.Add(id);
        granted = true;
    }
    if (granted || calls_.IsWaiting(profile_call::kSetAchievements)) ReportAchievements();

    const bool played = std::ranges::any_of(
        meanwhile.stretches, [](const Stretch& stretch) { return stretch.to != stretch.from; });
    if (played) {
        Totals totals = profile_.progress.GetTotals();
        for (const auto& [from, to] : meanwhile.stretches) totals = Replayed(totals, from, to);
        profile_.progress.SetTotals(totals);
        GameUtil::coinsChanged = true;
    }
    if (played || calls_.IsWaiting(profile_call::kReportTotals)) ReportTotals();
}

// The game does not wait for an upload, and what is sent or saved meanwhile must not undo it.
Totals ProgressReporter::LatestTotals() const {
    const Totals totals = profile_.progress.GetTotals();
    return upload_ ? Replayed(upload_->totals, upload_->before, totals) : totals;
}

std::string ProgressReporter::LatestAchievements() const {
    const std::string& held = profile_.achievements.Text();
    return upload_ ? id_set::Union(upload_->achievements, held) : held;
}

ProgressReporter::Moment ProgressReporter::Now() const {
    return {profile_.userID, resets_, !awaitingRecord_, LatestTotals()};
}

bool ProgressReporter::IsSameLogin(const Moment& moment) const {
    return moment.resets == resets_ && moment.userID == profile_.userID;
}

void ProgressReporter::ReportTotals() {
    if (awaitingRecord_) return;

    const OfflineStore store(profile_.userID);
    const Totals totals = LatestTotals();
    Json::Value update = TotalsUpdate(totals);
    if (const char* key = CurrentPlatform().recordKey)
        update[key] = CreateJsonToSetData("1", kNumber);

    calls_.Send(profile_call::kReportTotals, {profile_.userID, update},
                {.onReply = [this, store](const std::string&) { OnTotalsStored(store); },
                 .save = [store, totals] { store.SaveTotals(totals); }});
}

void ProgressReporter::ReportGrant(int64_t coins) {
    const Moment grant = Now();
    calls_.Send(profile_call::kGrantCoins, {profile_.userID, coins},
                {.onReply = SavedTotalsRefresher(grant),
                 .save = [this, grant] { SaveLatestTotals(grant); }});
}

void ProgressReporter::ReportUnlock(const std::string& machine, int64_t cost) {
    calls_.Send(profile_call::kUnlockMachine, {profile_.userID, machine, cost},
                {.onReply = SavedTotalsRefresher(Now())});
}

// What the device holds may be newer than this, and still be waiting for its turn.
void ProgressReporter::OnTotalsStored(const OfflineStore& store) const {
    if (!store.HasUnsentTotals()) return;

    store.MarkTotalsSent();
    calls_.SaveWaitingWrites();
}

// Once the profile has been reset, the latest that is known of that login is the moment itself.
void ProgressReporter::SaveLatestTotals(const Moment& moment) const {
    if (!moment.hasRecord) return;
    OfflineStore(moment.userID).SaveTotals(IsSameLogin(moment) ? Now().totals : moment.totals);
}

// Totals that wait on the device would undo, at their upload, a change that has got through.
ServerCall::ReplyHandler ProgressReporter::SavedTotalsRefresher(const Moment& moment) const {
    return [this, moment](const std::string&) {
        if (OfflineStore(moment.userID).HasUnsentTotals()) SaveLatestTotals(moment);
    };
}

void ProgressReporter::GrantAchievement(const std::string& id) {
    if (awaitingRecord_ || id.empty() || profile_.achievements.IsAchieved(id)) return;

    profile_.achievements.Add(id);
    OwedToPlayer(profile_.userID).AddAchievement(id);
    profile_.obtainedAchievement = id;
    if (asking_ && asking_->userID == profile_.userID)
        asking_->meanwhile.achievements.push_back(id);
    ReportAchievements();
}

void ProgressReporter::ReportAchievements() {
    const Moment grant = Now();
    const std::string text = LatestAchievements();
    // Not for one whose reward has been collected meanwhile, in the lobby.
    const auto announce = [this, grant](const std::string&) {
        if (!IsSameLogin(grant)) return;
        const std::string& id = profile_.obtainedAchievement;
        if (OwedToPlayer(profile_.userID).OwesAchievement(id)) profile_.achievementObtained = true;
    };
    calls_.Send(profile_call::kSetAchievements,
                {profile_.userID, TextUpdate(record_field::kAchievements, text)},
                {.onReply = announce,
                 .save = [grant, text] { OfflineStore(grant.userID).SaveAchievements(text); }});
}

void ProgressReporter::UploadSaved() {
    UploadSaved(OfflineStore(profile_.userID).SavedTotals(Now().totals));
}

void ProgressReporter::UploadSaved(const Totals& saved) {
    if (awaitingRecord_ || upload_) return;

    const Moment upload = Now();
    const OfflineStore store(upload.userID);
    const std::string& held = profile_.achievements.Text();
    upload_ = Upload{.totals = saved,
                     .achievements = id_set::Union(store.SavedAchievements(held), held),
                     .before = upload.totals};
    Json::Value update = TotalsUpdate(upload_->totals);
    update[record_field::kAchievements] = CreateJsonToSetData(upload_->achievements, kText);

    const auto onEcho = [this, upload, store](const std::string& reply) {
        Adopt(upload, ResultOf(reply).value_or(Json::nullValue));
        OnTotalsStored(store);
    };
    const auto onFailure = [this, upload, update](CallFailure failure) {
        OnUploadFailed(upload, update, failure);
    };
    calls_.Send(profile_call::kUploadSaved, {upload.userID, update}, {onEcho, onFailure});
}

void ProgressReporter::CompleteRecordOf(const std::string& userID, std::function<void()> then) {
    if (!OfflineStore(userID).HasSaved() && !calls_.HasWrites()) return then();

    // Read only once the writes before have ended, which may still leave totals on the device.
    const auto onRecord = [this, userID, then](const std::string& reply) {
        const Json::Value record = Member(ResultOf(reply).value_or(Json::nullValue), "user");
        if (!record.isObject()) {
            engine::LogFailure("The record of %s did not come; its saved progress waits",
                               userID.c_str());
            return then();
        }
        UploadSavedInto(userID, record, then);
    };
    // A read that is already under way answers somebody else; the progress then waits on the
    // device.
    if (!calls_.Send(profile_call::kGetRecord, {userID}, {onRecord})) then();
}

// Like an upload at a login, but nothing of it is played on.
void ProgressReporter::UploadSavedInto(const std::string& userID, const Json::Value& record,
                                       const std::function<void()>& then) {
    PlayerProfile stored;
    UserBlob(record, profile_).ReadInto(stored);
    const OfflineStore store(userID);
    const Totals totals = stored.progress.GetTotals();
    const bool ahead = store.IsAheadOf(totals);
    const std::string& held = stored.achievements.Text();
    const std::string achievements = id_set::Union(held, store.SavedAchievements(held));

    Json::Value update = ahead ? TotalsUpdate(store.SavedTotals(totals)) : Json::objectValue;
    if (achievements != held)
        update[record_field::kAchievements] = CreateJsonToSetData(achievements, kText);
    if (update.empty()) return then();

    const auto onStored = [store, ahead, then](const std::string&) {
        if (ahead) store.MarkTotalsSent();
        then();
    };
    const auto onFailure = [then](CallFailure failure) {
        if (failure != CallFailure::Resent) then();
    };
    calls_.Send(profile_call::kUploadSaved, {userID, update}, {onStored, onFailure});
}

void ProgressReporter::OnUploadFailed(const Moment& upload, const Json::Value& update,
                                      CallFailure failure) {
    if (failure == CallFailure::Resent) return;

    // Playing on from the record's older totals would throw the saved ones away.
    Adopt(upload, update);
    if (failure == CallFailure::NotResent) {
        tolvane::RaisePopUp(engine::MakeRef<ConnectionLostPopUp>());
    }
}

void ProgressReporter::Adopt(const Moment& upload, const Json::Value& update) {
    if (!IsSameLogin(upload)) return;

    upload_.reset();
    const auto achievements = ReadFromUpdate(update, record_field::kAchievements, kText);
    if (!achievements || !id_set::IsValid(*achievements)) return;

    AdoptAchievements(*achievements);
    AdoptTotals(ReadTotals(update, upload.totals), upload.totals);
}

// What the player has gained during the upload stays, and is reported on top of it.
void ProgressReporter::AdoptAchievements(const std::string& uploaded) {
    profile_.achievements.Read(id_set::Union(uploaded, profile_.achievements.Text()));
    if (profile_.achievements.Text() != uploaded) ReportAchievements();
}

void ProgressReporter::AdoptTotals(const Totals& uploaded, const Totals& before) {
    const Totals after = profile_.progress.GetTotals();
    profile_.progress.SetTotals(Replayed(uploaded, before, after));
    // A record asked for now is read after the upload, and holds it.
    if (asking_ && asking_->userID == profile_.userID) {
        Totals& asked = asking_->meanwhile.stretches.back().from;
        asked = Replayed(uploaded, before, asked);
    }
    GameUtil::coinsChanged = true;
    if (after != before || calls_.IsWaiting(profile_call::kReportTotals)) ReportTotals();
}

}  // namespace slots
