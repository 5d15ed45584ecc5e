/*
 * Turns touches into a camera position over a row of icons. A touch records the finger and camera
 * and may make an icon glow; a move shifts the camera from that record; the release steps to a
 * machine or, after a tap on the centred one, chooses it. The handlers set a target that each
 * update eases toward, but only while no finger is down. An unlocked choice comes back as a
 * notification once its files are current, and that opens the game screen. LoadContent has to lay
 * the icons out before the first update or draw.
 */
#include "screens/lobby/SlotSelector.h"

#include <algorithm>
#include <cmath>

#include "Notifications.h"
#include "engine/audio/AudioEngine.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "popups/unlock/MachineUnlockPopup.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/download/SlotEngineAssetManager.h"

namespace slots {
namespace {

// These serve both as a factor for an area's offset and as a step in the row's index, so their
// signs matter.
constexpr int kLeft = -1;
constexpr int kMiddle = 0;
constexpr int kRight = 1;

constexpr int kEarlyPlayersMachines = 3;

// In points of the finger's travel.
constexpr int kLongestTap = 3;
// A pull of 4 moves no camera but still counts as a step when the finger lifts.
constexpr int kShortestDrag = 5;

constexpr float kEasingDivisor = 10;
constexpr float kSnapDistance = 0.8f;

tolvane::EngineUtils& View() { return *tolvane::EngineUtils::GetInstance(); }

int WholeCameraX() { return static_cast<int>(View().getCameraX()); }

// The three areas overlap.
bool IsInArea(int side, int x, int y) {
    // Half the width is 84, so the middle reaches 84 to either side and the right area covers 16
    // to 184.
    constexpr engine::Size kArea{168, 125};
    constexpr float kAreaSpacing = 100;
    return std::abs(x - kScreenCentre.x - side * kAreaSpacing) <= kArea.width / 2 &&
           std::abs(y - kScreenCentre.y) <= kArea.height / 2;
}

// No icon follows the download of a machine that has left the catalogue. Left open once it has
// ended, it would block every later one.
void CloseUnwatchedDownload() {
    using veltrano::DownloadStatus;
    using AssetManager = veltrano::SlotEngineAssetManager;
    switch (AssetManager::getCurrentStatus()) {
        case DownloadStatus::Completed: return AssetManager::CloseCurrentDownloadAndExtract();
        case DownloadStatus::Failed: return AssetManager::CloseFailedDownloadAndExtract();
        default: return;
    }
}

}  // namespace

SlotSelector::SlotSelector(int count) {
    for (int i = 0; i < count; ++i) {
        MachineIcon* icon = GameData::GetInstance()->GetMachineIconAtIndex(i);
        // A missing machine leaves no gap; later ones move up, so a row index can be lower than
        // the catalogue's.
        if (icon) icons_.emplace_back(icon);
    }
    observations_.Add(notification::kOpenMachine,
                      [this](engine::Object* name) { CallBackFromButton(name); });
}

void SlotSelector::LoadContent() {
    targetCameraX_ = 0;
    for (int i = 0; i <= LastIndex(); ++i) {
        MachineIcon& icon = *icons_[i];
        // Comes ahead of SetDisplayImages, which decides on the lock.
        if (i < kEarlyPlayersMachines) icon.UnlockMachineForOldUsers();
        icon.SetDisplayImages(kScreenCentre.x + kSpacing * i, kScreenCentre.y);
        icon.ZoomIcon();
        icon.SetMachineNumber(i);
    }
}

void SlotSelector::Update() {
    for (const auto& icon : icons_) icon->Update();
    // While an icon is downloading, the ended download is left for that icon to deal with.
    if (std::ranges::none_of(icons_, &MachineIcon::IsDownloading)) CloseUnwatchedDownload();
    if (!grip_) EaseCamera();
}

void SlotSelector::EaseCamera() const {
    // Covers a tenth of what remains: from 0 toward 130 it moves 13, then 11.7. The snap ends the
    // approach exactly on the target, which the shrinking steps alone would keep putting off.
    float camera = View().getCameraX();
    camera += (targetCameraX_ - camera) / kEasingDivisor;
    View().setCameraX(std::abs(targetCameraX_ - camera) < kSnapDistance ? targetCameraX_ : camera);
}

void SlotSelector::Draw() {
    GameUtil::EnableClippingInRect(View().getIsIPhone5() ? 70 : 26, 0, 430, kScreenSize.height);
    for (const auto& icon : icons_) icon->Draw();
    GameUtil::DisableClipping();
}

void SlotSelector::HandleTouchAtX(int x, int y) {
    grip_ = {x, WholeCameraX()};
    // A second touch before the release renews the grip but keeps the first selection, so its glow
    // is still the one to be cleared.
    if (!selected_) SelectAt(x, y);
}

void SlotSelector::HandleTouchMoveAtX(int x, int /*y*/) {
    if (!grip_) return;
    const int pull = grip_->x - x;
    // Measured from the grip, not from the last move, so nothing accumulates: gripped at 200 with
    // the camera at 130, a finger at 150 puts it at 180.
    View().setCameraX(grip_->cameraX + (std::abs(pull) < kShortestDrag ? 0 : pull));
}

void SlotSelector::HandleTouchEndAtX(int x, int y) {
    if (!grip_) return;
    // Emptying the grip lets Update ease the camera again.
    const int pull = std::exchange(grip_, std::nullopt)->x - x;
    if (std::abs(pull) > kLongestTap) {
        Step(pull > 0 ? kRight : kLeft);
    } else if (selected_ && IsInArea(kMiddle, x, y) && selected_->IsAtCenter()) {
        Choose(*selected_);
    }
    if (selected_) std::exchange(selected_, nullptr)->SetGlow(false);
}

std::optional<int> SlotSelector::CentredIndex() const {
    for (int i = 0; i <= LastIndex(); ++i) {
        if (icons_[i]->IsAtCenter()) return i;
    }
    return std::nullopt;
}

void SlotSelector::SelectAt(int x, int y) {
    const std::optional<int> centred = CentredIndex();
    // With no icon at the centre, as between two machines, a touch grips the row but selects
    // nothing.
    if (!centred) return;

    // The middle is tested first and wins the overlap: 50 points right of the centre is still the
    // middle.
    if (IsInArea(kMiddle, x, y)) {
        Select(*centred);
    } else if (IsInArea(kRight, x, y)) {
        SelectNeighbour(*centred, kRight);
    } else if (IsInArea(kLeft, x, y)) {
        SelectNeighbour(*centred, kLeft);
    }
}

void SlotSelector::SelectNeighbour(int centred, int direction) {
    const int index = centred + direction;
    if (index < 0 || index > LastIndex()) return;
    Select(index);
    targetCameraX_ = index * kSpacing;
}

void SlotSelector::Select(int index) {
    selected_ = icons_[index].get();
    selected_->SetGlow(true);
}

// One machine on from the last that the camera has passed, truncated toward the first. A drag
// back from within the strip has passed one already when it ends between two machines, so it
// goes back one machine, not two; one that started past the last machine goes back from it.
void SlotSelector::Step(int direction) {
    // Back from 260 to 200 gives 1 - 1 = 0, raised to 1; forward from 130 to 180 gives 1 + 1 = 2.
    const int camera = WholeCameraX();
    int index = camera / kSpacing + direction;
    const bool between = camera % kSpacing != 0;
    if (direction == kLeft && between && camera < LastIndex() * kSpacing) ++index;
    // An empty row has a last index of -1, which would put the upper bound below the lower one.
    targetCameraX_ = std::clamp(index, 0, std::max(LastIndex(), 0)) * kSpacing;
}

void SlotSelector::Choose(MachineIcon& icon) {
    GameUtil::GetInstance()->SetLobbyCameraX(WholeCameraX());
    if (!icon.IsMachineLocked()) {
        icon.InitiateDownload();
    } else if (icon.IsMachineAvailableInThisVersion()) {
        tolvane::RaisePopUp(engine::MakeRef<MachineUnlockPopup>(&icon));
    }
    engine::AudioEngine::PlayEffect("machineclick.wav");
}

void SlotSelector::LoadGameScreen(const std::string& name) {
    // Must come first, as the screen's constructor reads this ID to build its machine.
    GameUtil::GetInstance()->SetMachineID(name);
    tolvane::TransitionTo(engine::MakeRef<GamePlayScreen>());
}

float SlotSelector::ScreenToWorldX(float x) {
    return (View().getCameraX() + x) / View().getResolutionHandler();
}

}  // namespace slots
