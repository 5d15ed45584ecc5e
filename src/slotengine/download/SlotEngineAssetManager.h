#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "slotengine/download/AssetHolder.h"

namespace veltrano {

// Installs the archives of one asset folder (one machine) at a time, and records which versions are
// installed. Whoever starts a job polls it once a frame and closes it. Main thread only.
class SlotEngineAssetManager {
public:
    static SlotEngineAssetManager* sharedSlotEngineAssetManager();

    // With no job: `UpToDate`, or `Running` for the job that it starts. During another folder's
    // job: `UpToDate` or `MustDownload`, and nothing starts. During this folder's: its status.
    // A job that is answered as `Failed`, as one with an unsafe name is at once, has been closed.
    static DownloadStatus DownloadAndExtractToFolder(const std::string& folder,
                                                     const AssetList& assets, bool online = true);
    // Whether the folder's archives are installed at these versions. Starts nothing.
    static bool IsUpToDate(const std::string& folder, const AssetList& assets);
    // Installs archives that are already in the documents folder; an absent one is recorded as
    // version 0. Does nothing during a job. Without an archive to unpack it leaves no job behind;
    // otherwise the job runs while a thread unpacks them, to be polled and closed as a download.
    static void ExtractDirectly(const std::string& folder, const AssetList& assets);

    // `NoJob`, `Running`, `Completed` or `Failed`.
    static DownloadStatus getCurrentStatus();
    // In percent.
    static float getCurrentProgress();

    // Records a completed job's versions and deletes its archives; leaves any other job alone.
    static void CloseCurrentDownloadAndExtract();
    // Ends any job. A folder that it has written to, or that was never installed whole, is
    // removed and fetched again the next time.
    static void CloseFailedDownloadAndExtract();

    // For a folder whose files proved unusable: they are removed, and every archive is fetched
    // again the next time.
    static void ForgetInstalledVersions(const std::string& folder);

    const engine::Dictionary& getVersionData() const { return *versionData_; }
    void setVersionData(engine::Ref<engine::Dictionary> data) { versionData_ = std::move(data); }
    AssetHolder* getAssetHolder() const { return assetHolder_.get(); }
    void setAssetHolder(engine::Ref<AssetHolder> job) { assetHolder_ = std::move(job); }

private:
    SlotEngineAssetManager();

    engine::Ref<AssetHolder> CheckedJob(const std::string& folder, const AssetList& assets) const;
    bool IsInstalled(const std::string& folder) const;
    void SaveVersionData() const;
    static void RemoveFiles(const std::string& folder);

    engine::Ref<engine::Dictionary> versionData_;  // By folder, an array of versions.
    engine::Ref<AssetHolder> assetHolder_;
};

}  // namespace veltrano
