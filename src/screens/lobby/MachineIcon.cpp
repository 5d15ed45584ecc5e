/*
 * Runs one machine's card in the lobby: its lock, its picture and the state of its files.
 * SetDisplayImages lays out the card and must come before Update, which uses the bar it makes.
 * Packaged archives are copied one per update and then handed to the shared asset manager, whose
 * current job also serves downloads; FollowDownload polls that job until it ends. InitiateDownload
 * opens the machine if its files are up to date and otherwise asks for them.
 */
#include "screens/lobby/MachineIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/core/Text.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/UserData.h"
#include "popups/notices/ConnectionLostPopUp.h"
#include "screens/lobby/MachineArchives.h"
#include "slotengine/download/SlotEngineAssetManager.h"

namespace slots {
namespace {

using tolvane::Misc;
using veltrano::DownloadStatus;
using AssetManager = veltrano::SlotEngineAssetManager;

constexpr Color kLockedTint{0.3f, 0.3f, 0.3f};
constexpr float kSmallestScale = 0.5f;
constexpr float kLoaderSpeed = 0.3f;

// The members stand in the order of comparison: the defaulted operator weighs the year first, then
// the month, then the day.
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const Date&) const = default;
};

constexpr Date kFirstDayWithLocks{2014, 2, 3};

// No machine's job runs, and none's packaged archives are on their way.
bool NothingUnderWay() {
    return AssetManager::getCurrentStatus() == DownloadStatus::NoJob &&
           !PackagedArchives::AnyOnTheirWay();
}

// From "month-day-year".
std::optional<Date> ParseDate(const std::string& text) {
    Date date;
    // "02-01-2014" gives 1 February 2014; text that yields fewer than three numbers gives no date.
    const int fields = std::sscanf(text.c_str(), "%2d-%2d-%4d", &date.month, &date.day, &date.year);
    if (fields != 3) return std::nullopt;
    return date;
}

}  // namespace

MachineIcon::MachineIcon(MachineAttributes attributes) : attributes_(std::move(attributes)) {
    for (Picture* part :
         std::initializer_list<Picture*>{&image_, &placeholder_, &loader_, &glow_, &lock_}) {
        part->SetObjectLayer(kLayer);
    }
}

std::string MachineIcon::GetIconName() const {
    return MachineCatalogue::IconName(attributes_.iconURL);
}

// The lock

bool MachineIcon::IsMachineAvailableInThisVersion() const {
    return attributes_.version <= engine::ToDouble(Misc().GetGameVersion());
}

void MachineIcon::Unlock() {
    // A machine that asks for a newer game stays locked, whatever the player has earned.
    if (IsMachineAvailableInThisVersion()) locked_ = false;
}

void MachineIcon::UnlockMachineForOldUsers() {
    const std::optional<Date> joined = ParseDate(Player().GetJoiningDate());
    // An unreadable date is treated like that of a newer player and unlocks nothing.
    if (!joined || *joined >= kFirstDayWithLocks) return;
    Unlock();
    // Written to the profile as well, so that DecideLock finds it at later visits.
    Player().UnlockMachine(GetName(), /*cost=*/0);
}

void MachineIcon::DecideLock() {
    bool freeForNow = false;
    WithContent("the machines' unlock rules", [&](const GameData& content) {
        // A machine that is free for a time is not recorded as unlocked here, so it can lock again
        // when the offer ends.
        freeForNow = content.GetLimitedTimeMachineUnlockStatus(GetName()) != 0;
        if (!freeForNow && !Player().IsMachineUnlocked(GetName()) &&
            Player().GetLevel() >= content.GetMachineUnlockingLevel(GetName())) {
            Player().UnlockMachine(GetName(), /*cost=*/0);
        }
    });
    // Locked first, since the icon may have been another player's at the last visit.
    locked_ = true;
    if (freeForNow || Player().IsMachineUnlocked(GetName())) Unlock();
}

// The card

void MachineIcon::SetDisplayImages(float x, float y) {
    DecideLock();
    const Point centre{x, y};
    placeholder_.Show("lobby/machine", centre);
    loader_.Play("lobby/machineloader", kLoaderSpeed, centre);
    glow_.Show("lobby/glow", centre);
    lock_.Show("lobby/lock", centre);
    image_.SetCenter(centre);
    downloadBar_.emplace(centre);
    // Reset before LoadContent, which turns the download display on again if this machine's files
    // are still on their way.
    glowing_ = downloading_ = false;
    LoadContent();
}

void MachineIcon::SetImage(const engine::Ref<engine::Texture2D>& texture) {
    image_.SetImage(texture);
    image_.SetScalingFactor(1);
    image_.SetCenter(placeholder_.GetCenter());
}

float MachineIcon::DistanceFromCenter() const {
    const float camera = tolvane::EngineUtils::GetInstance()->getCameraX();
    // The camera's shift is taken off, so an icon 300 to the right of the centre counts as central
    // when the camera is at 300.
    return std::abs(placeholder_.GetCenterX() - kScreenCentre.x - camera);
}

bool MachineIcon::IsAtCenter() const { return DistanceFromCenter() < 1; }

void MachineIcon::ZoomIcon() {
    ApplyObjectScaleFromCenter(image_, 1);
    ApplyObjectScaleFromCenter(placeholder_, 1);
    ApplyObjectScaleFromCenter(loader_, 1);
    ApplyObjectScaleFromCenter(locked_ ? lock_ : glow_, 1);
}

void MachineIcon::ApplyObjectScaleFromCenter(TVEBasicObject& object, float scale) {
    if (scale > 0) object.SetScaleFromCenter(scale);
}

void MachineIcon::Update() {
    if (packaged_) {
        ExtractDefaultAssets();
    } else if (packagedWaiting_ && NothingUnderWay()) {
        InstallPackagedArchives();
    }
    if (downloading_) FollowDownload();
    downloadBar_->Update();
}

void MachineIcon::Draw() {
    if (glowing_ && !locked_) glow_.Draw();
    if (MachineIconAvailable()) {
        DrawImage();
    } else {
        placeholder_.Draw();
        loader_.Draw();
    }
    if (downloadShown_) downloadBar_->Draw(downloading_);
}

void MachineIcon::DrawImage() {
    // A quarter of the screen's width away gives 0.75; from half a width on the scale stays at
    // 0.5.
    const float scale = 1 - DistanceFromCenter() / kScreenSize.width;
    image_.SetScalingFactor(std::max(scale, kSmallestScale));
    image_.SetCenter(placeholder_.GetCenter());
    image_.SetColor(locked_ ? kLockedTint : kWhite);
    image_.Draw();
    if (locked_) lock_.Draw();
}

// The machine's files

void MachineIcon::LoadContent() {
    if (packaged_) return StartDownload();  // Its copies go on where the last lobby left them.
    const bool installedOnce =
        Misc().GetBoolean(stored_key::kArchivesCopiedPrefix + GetName(), false);
    if (!installedOnce) {
        // After any other machine's install or download.
        packagedWaiting_ = true;
        if (NothingUnderWay()) InstallPackagedArchives();
        return;
    }
    // Without a job there is nothing to pick up, and a request could start a download that nobody
    // asked for.
    if (AssetManager::getCurrentStatus() == DownloadStatus::NoJob) return;
    switch (RequestArchives()) {
        case DownloadStatus::Running:
        case DownloadStatus::Completed: return StartDownload();
        case DownloadStatus::Failed:
            return unpackingPackaged_ ? EndUnpacking() : ReportFailedDownload();
        default: return;
    }
}

void MachineIcon::UnloadContent() {
    // packaged_ is kept, so copies begun here go on when the card is laid out again.
    image_.SetImage(nullptr);
    downloadBar_.reset();
}

void MachineIcon::InstallPackagedArchives() {
    packagedWaiting_ = false;
    // Saved before the first copy, so the install is begun once, even if it is cut short.
    Misc().SaveBoolean(stored_key::kArchivesCopiedPrefix + GetName(), true);
    // From here the shared count is above zero, which holds back the other icons.
    packaged_.emplace(attributes_);
    // Until its files are all in place the machine shows, and answers a tap, as a download.
    unpackingPackaged_ = true;
    StartDownload();
}

// Called each frame until the copies are done: the copies go through the shell, which only this
// thread may call, while the unpacking does not.
void MachineIcon::ExtractDefaultAssets() {
    if (!packaged_->CopyNext()) return;
    // Copied, because Assets refers into packaged_, which the next line destroys.
    const veltrano::AssetList assets = packaged_->Assets();
    // This ends the hold on other machines; from the next line on a running job holds them back
    // instead.
    packaged_.reset();
    AssetManager::ExtractDirectly(GetName(), assets);
    const veltrano::AssetHolder* job =
        AssetManager::sharedSlotEngineAssetManager()->getAssetHolder();
    // With no job for this machine there is no progress to follow and no end to wait for, so the
    // card is put back now.
    if (!job || job->getFolderName() != GetName()) EndUnpacking();
}

void MachineIcon::EndUnpacking() {
    unpackingPackaged_ = false;
    StopDownload();
    downloadShown_ = false;
}

void MachineIcon::InitiateDownload() {
    switch (RequestArchives()) {
        case DownloadStatus::UpToDate:
            downloadShown_ = false;
            return tolvane::Post(notification::kOpenMachine, GetName());
        case DownloadStatus::Running: return StartDownload();
        case DownloadStatus::Failed: return ReportFailedDownload();
        default: return;
    }
}

DownloadStatus MachineIcon::RequestArchives() const {
    // While packaged archives are on their way nothing starts, as while another machine's job
    // runs, and the machine whose archives they are shows as a download.
    if (packaged_) return DownloadStatus::Running;
    if (PackagedArchives::AnyOnTheirWay()) {
        // The files are compared without starting a job. InitiateDownload does nothing on
        // MustDownload, so a later call has to ask again.
        return AssetManager::IsUpToDate(GetName(), ArchivesToDownload(attributes_))
                   ? DownloadStatus::UpToDate
                   : DownloadStatus::MustDownload;
    }
    return AssetManager::DownloadAndExtractToFolder(GetName(), ArchivesToDownload(attributes_),
                                                    Misc().IsConnectedToNetwork());
}

void MachineIcon::StartDownload() {
    // Set to zero at the start alone, so a repeated call does not throw a running bar back.
    if (!downloading_) SetDownloadLevel(0);
    downloading_ = downloadShown_ = true;
}

void MachineIcon::FollowDownload() {
    SetDownloadLevel(AssetManager::getCurrentProgress());
    const DownloadStatus status = AssetManager::getCurrentStatus();
    if (status == DownloadStatus::Completed) {
        // Closing the job frees the asset manager for the other machines, which wait for NoJob.
        AssetManager::CloseCurrentDownloadAndExtract();
        // downloadShown_ is left on, so after a real download the full bar remains on the card.
        SetDownloadLevel(100);
        StopDownload();
    } else if (status == DownloadStatus::Failed) {
        AssetManager::CloseFailedDownloadAndExtract();
        if (!unpackingPackaged_) ReportFailedDownload();
    } else {
        return;
    }
    // The packaged archives leave the card as it was, and a failure of theirs is no lost
    // connection: the machine is fetched when it is tapped.
    if (unpackingPackaged_) EndUnpacking();
}

void MachineIcon::ReportFailedDownload() {
    StopDownload();
    downloadShown_ = false;
    tolvane::RaisePopUp(engine::MakeRef<ConnectionLostPopUp>());
}

}  // namespace slots
