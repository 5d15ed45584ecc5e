/*
 * Runs at most one install job at a time, held in the shared manager's `assetHolder_`, and keeps a
 * table of installed versions by folder that is saved after each change. A caller asks for a
 * folder again and again: the first call checks the recorded versions and starts a job, later
 * calls report on it. Closing a completed job records its versions and deletes its archives.
 * Closing a failed one deletes the archives too, and drops the folder when its contents can no
 * longer be relied on.
 */
#include "slotengine/download/SlotEngineAssetManager.h"

#include <filesystem>

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "framework/services/StoredDictionary.h"
#include "framework/services/TVEString.h"

namespace veltrano {
namespace {

using Files = tolvane::TVEFileSaverAdapter;

constexpr char kVersionFile[] = "SlotsAssetVersions.json";

SlotEngineAssetManager& Manager() {
    return *SlotEngineAssetManager::sharedSlotEngineAssetManager();
}

}  // namespace

SlotEngineAssetManager::SlotEngineAssetManager()
    : versionData_(tolvane::LoadDictionaryFromDocuments(kVersionFile)) {
    // Writes the file on the first run, so that it exists before any job has been closed.
    if (!Files::FileExistAtPath(Files::GetFilePathInDocuments(kVersionFile))) SaveVersionData();
}

SlotEngineAssetManager* SlotEngineAssetManager::sharedSlotEngineAssetManager() {
    static auto* manager = new SlotEngineAssetManager;
    return manager;
}

DownloadStatus SlotEngineAssetManager::DownloadAndExtractToFolder(const std::string& folder,
                                                                  const AssetList& assets,
                                                                  bool /*online*/) {
    // A reference to the shared slot, not a copy: assigning to it makes the job current, and the
    // close calls move the job out of it, so `job` must not be used after them.
    engine::Ref<AssetHolder>& job = Manager().assetHolder_;
    if (job && job->getFolderName() != folder) {
        return IsUpToDate(folder, assets) ? DownloadStatus::UpToDate : DownloadStatus::MustDownload;
    }
    if (!job) {
        // A first install starts from an empty folder, whatever an earlier one left in it.
        if (!Manager().IsInstalled(folder)) RemoveFiles(folder);
        job = Manager().CheckedJob(folder, assets);
        job->StartProcess();
        // A job with nothing left to do is complete as soon as it has started. It is closed here,
        // so the caller has nothing to poll.
        if (job->getDownloadCompleted()) {
            CloseCurrentDownloadAndExtract();
            return DownloadStatus::UpToDate;
        }
    }

    // A completed job is reported but stays open; its versions are recorded only once the caller
    // closes it.
    const DownloadStatus status = getCurrentStatus();
    // Left open, a job that failed while nobody was polling would block every later one.
    if (status == DownloadStatus::Failed) CloseFailedDownloadAndExtract();
    return status;
}

bool SlotEngineAssetManager::IsUpToDate(const std::string& folder, const AssetList& assets) {
    // The job built here serves only for the comparison and never enters the shared slot, so a
    // running job is not disturbed.
    return Manager().CheckedJob(folder, assets)->CheckForDownloadStatus() ==
           DownloadStatus::UpToDate;
}

void SlotEngineAssetManager::ExtractDirectly(const std::string& folder, const AssetList& assets) {
    engine::Ref<AssetHolder>& job = Manager().assetHolder_;
    if (job) return;

    job = Manager().CheckedJob(folder, assets);
    job->ExtractProcess();
    // Work that ended within the call is closed at once; a job still running stays in the slot for
    // the caller to poll.
    switch (getCurrentStatus()) {
        case DownloadStatus::Completed: return CloseCurrentDownloadAndExtract();
        case DownloadStatus::Failed: return CloseFailedDownloadAndExtract();
        default: return;
    }
}

DownloadStatus SlotEngineAssetManager::getCurrentStatus() {
    const AssetHolder* job = Manager().getAssetHolder();
    if (!job) return DownloadStatus::NoJob;
    // Failure is tested first, so a job that is both failed and completed is never recorded as
    // installed.
    if (job->getDownloadFailed()) return DownloadStatus::Failed;
    return job->getDownloadCompleted() ? DownloadStatus::Completed : DownloadStatus::Running;
}

float SlotEngineAssetManager::getCurrentProgress() {
    const AssetHolder* job = Manager().getAssetHolder();
    return job ? job->getProgerss() : 0;
}

void SlotEngineAssetManager::CloseCurrentDownloadAndExtract() {
    if (getCurrentStatus() != DownloadStatus::Completed) return;

    // Empties the slot first, while the local reference keeps the job alive until its versions are
    // stored.
    const engine::Ref<AssetHolder> job = std::move(Manager().assetHolder_);
    auto versions = engine::MakeRef<engine::Array>();
    for (const Asset& asset : job->getAssetsToDownload()) {
        Files::RemoveFileInDocuments(asset.fileName);
        versions->Add(tolvane::TVEString::createWithFloat(asset.fileVersion));
    }
    // Replaces the folder's whole entry, with one version for each archive in the order of the
    // job's list.
    Manager().versionData_->Set(job->getFolderName(), versions);
    Manager().SaveVersionData();
}

void SlotEngineAssetManager::CloseFailedDownloadAndExtract() {
    const engine::Ref<AssetHolder> job = std::move(Manager().assetHolder_);
    if (!job) return;
    // What was fetched of its archives would only take room from the next machine.
    for (const Asset& asset : job->getAssetsToDownload()) {
        if (engine::IsPlainFileName(asset.fileName)) Files::RemoveFileInDocuments(asset.fileName);
    }
    // A folder that a failed job has written to is neither the old install nor the new one, and
    // what a first install left is of no use: either would only take room.
    if (job->getFolderChanged() || !Manager().IsInstalled(job->getFolderName())) {
        ForgetInstalledVersions(job->getFolderName());
    }
}

void SlotEngineAssetManager::ForgetInstalledVersions(const std::string& folder) {
    // The record goes before the files. If the run ends in between, the leftover files have no
    // record, and the next download treats them as a first install and clears them.
    Manager().versionData_->Remove(folder);
    Manager().SaveVersionData();
    RemoveFiles(folder);
}

void SlotEngineAssetManager::RemoveFiles(const std::string& folder) {
    // The removal takes a whole tree, so a name that is not a plain one is refused before a path
    // is built from it.
    if (!engine::IsPlainFileName(folder)) return;
    std::error_code error;
    // With an error code the call reports failure instead of throwing, and a folder that does not
    // exist is no error.
    std::filesystem::remove_all(Files::GetFilePathInDocuments(folder), error);
    if (error)
        engine::LogFailure("Cannot remove the files of %s: %s", folder.c_str(),
                           error.message().c_str());
}

engine::Ref<AssetHolder> SlotEngineAssetManager::CheckedJob(const std::string& folder,
                                                            const AssetList& assets) const {
    auto job = engine::MakeRef<AssetHolder>(folder, assets);
    job->CheckVersionProcess(versionData_->Get<engine::Array>(folder));
    return job;
}

bool SlotEngineAssetManager::IsInstalled(const std::string& folder) const {
    // Goes by the record alone; the files on disk are not looked at.
    return versionData_->Get<engine::Array>(folder) != nullptr;
}

void SlotEngineAssetManager::SaveVersionData() const {
    tolvane::SaveDictionaryToDocuments(kVersionFile, *versionData_);
}

}  // namespace veltrano
