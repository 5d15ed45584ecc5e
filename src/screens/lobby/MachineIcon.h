#pragma once

#include <optional>
#include <string>

#include "gamedata/config/MachineAttributes.h"
#include "popups/kit/LoosePicture.h"
#include "screens/lobby/DownloadBar.h"
#include "screens/lobby/MachineArchives.h"
#include "slotengine/download/Asset.h"

namespace slots {

// One machine of the catalogue: whether the player may play it, the download of its files, and its
// card in the lobby. It outlives the lobbies; each lays it out anew with `SetDisplayImages`, which
// must come before it is updated or drawn.
class MachineIcon : public tolvane::TVEBasicObject {
public:
    // The object layer that moves with the camera.
    static constexpr float kLayer = 1;

    explicit MachineIcon(MachineAttributes attributes);

    const MachineAttributes& attributes() const { return attributes_; }
    const std::string& GetName() const { return attributes_.machineName; }
    // The name of its picture's file, without the extension.
    std::string GetIconName() const;
    virtual const std::string& getInAppPackName() const { return attributes_.inAppPackName; }
    virtual void setInAppPackName(std::string name) { attributes_.inAppPackName = std::move(name); }
    int GetMachineNumber() const { return machineNumber_; }
    void SetMachineNumber(int number) { machineNumber_ = number; }

    // The lock
    bool IsMachineLocked() const { return locked_; }
    bool IsMachineAvailableInThisVersion() const;
    void Unlock();
    // For players who joined before the machines had locks.
    void UnlockMachineForOldUsers();

    // The card
    // Decides on the lock, lays the card out around the point, and loads its content.
    void SetDisplayImages(float x, float y);
    // Without a texture the placeholder is shown.
    void SetImage(const engine::Ref<engine::Texture2D>& texture);
    bool MachineIconAvailable() const { return image_.HasImage(); }
    void SetGlow(bool glow) { glowing_ = glow; }
    bool IsAtCenter() const;
    float GetZoom() const { return image_.GetScale(); }
    // Back to the natural size.
    void ZoomIcon();
    static void ApplyObjectScaleFromCenter(TVEBasicObject& object, float scale);

    // The machine's files
    // Posts `notification::kOpenMachine` when they are current, and fetches them otherwise.
    void InitiateDownload();
    void StartDownload();
    void StopDownload() { downloading_ = false; }
    void SetDownloadLevel(float percent) { downloadBar_->SetLevel(percent); }
    bool IsDownloading() const { return downloading_; }
    bool IsDownloadShown() const { return downloadShown_; }
    // Installs the archives that came with the application, copying one a frame; they are
    // unpacked off the frames, and the icon shows them as a download until they are in place.
    void ExtractDefaultAssets();

    // Installs the packaged archives the first time, once no other machine's job is under way, or
    // takes up a download that is under way.
    void LoadContent();
    void UnloadContent();
    void Update();
    void Draw() override;
    // The carousel handles the touches.
    void HandleTouchAtX(int /*x*/, int /*y*/) {}
    void HandleTouchMoveAtX(int /*x*/, int /*y*/) {}
    void HandleTouchEndAtX(int /*x*/, int /*y*/) {}

private:
    void DecideLock();
    float DistanceFromCenter() const;
    void DrawImage();

    veltrano::DownloadStatus RequestArchives() const;
    void FollowDownload();
    void ReportFailedDownload();
    void InstallPackagedArchives();
    void EndUnpacking();

    MachineAttributes attributes_;
    int machineNumber_ = 0;
    bool locked_ = true;
    bool glowing_ = false;
    bool downloading_ = false;
    bool downloadShown_ = false;    // Stays raised after a download, to say "Ready".
    bool packagedWaiting_ = false;  // For the other machines' installs and downloads to end first.
    bool unpackingPackaged_ = false;            // It installs the packaged archives.
    std::optional<PackagedArchives> packaged_;  // While they are being copied.

    LoosePicture image_;
    Picture placeholder_;
    Picture loader_;
    Picture glow_;
    Picture lock_;
    std::optional<DownloadBar> downloadBar_;
};

}  // namespace slots
