/*
 * During free spins, PreEvaluation swaps a wild into the grid for each cell held in stuck_, and
 * PostEvaluation puts the drawn symbols back once the result is known. The map fills before the
 * reels turn, but SpinCompleted shows the new overlays only after they stop. When six are stuck it
 * starts a countdown, which holds back further play until Update posts the end of the round.
 */
#include "slotengine/machines/BRMStickyWildsMachine.h"

#include "Notifications.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/GameUtil.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {
namespace {

constexpr int kStickySymbol = 12;
constexpr size_t kWildsToStick = 6;
constexpr int kLaunchFrames = 70;
constexpr int kFinaleFrames = 150;
constexpr float kOverlaySpeed = 0.3f;
constexpr float kOverlayScale = 1.1f;

}  // namespace

BRMStickyWildsMachine::BRMStickyWildsMachine(const std::string& machineId)
    : BRMGenericSlotMachine(machineId) {
    hasStickyWilds_ = true;
}

void BRMStickyWildsMachine::LoadContent() {
    BRMGenericSlotMachine::LoadContent();
    texture_ = tolvane::TextureUse::WithSheet("StickyWild");
}

void BRMStickyWildsMachine::UnloadContent() {
    stuck_.clear();
    texture_.Release();
    BRMGenericSlotMachine::UnloadContent();
}

// The countdown moves only in frames where the base class would let play go on, so a popup or
// another screen pauses it. The test for zero comes first, so the notification goes out once, on
// the 150th such frame.
void BRMStickyWildsMachine::Update(int64_t milliseconds) {
    BRMGenericSlotMachine::Update(milliseconds);
    // The last spin's own popups come first.
    if (finaleFrames_ > 0 && BRMGenericSlotMachine::MayPlayOn() && --finaleFrames_ == 0) {
        tolvane::Post(notification::kEndStickyWildFreeSpins);
    }
}

void BRMStickyWildsMachine::Draw() {
    BRMGenericSlotMachine::Draw();
    if (slots::GameUtil::isMiniGameActive) return;
    for (auto& [cell, overlay] : stuck_) overlay.Draw();
}

void BRMStickyWildsMachine::PreEvaluation() {
    drawnGrid_ = spinGrid_;
    if (!freeSpinMode_) return stuck_.clear();

    for (int cell = 0; cell < Grid::CellCount(); ++cell) {
        // Sticking comes before the lookup, so a symbol pays as a wild in the very spin that lands
        // it. With five stuck and two more landing, the lower cell index becomes the sixth and the
        // other keeps its own symbol.
        if (spinGrid_[cell] == kStickySymbol) Stick(cell);
        if (stuck_.contains(cell)) spinGrid_[cell] = SlotEngineConstants::symWild;
    }
}

void BRMStickyWildsMachine::Stick(int cell) {
    if (stuck_.size() < kWildsToStick && !stuck_.contains(cell)) stuck_[cell].SetVisible(false);
}

void BRMStickyWildsMachine::SpinCompleted() {
    const bool allStuck = stuck_.size() == kWildsToStick;
    // A hidden overlay marks a wild that is new in this spin, so older ones do not launch again.
    for (auto& [cell, overlay] : stuck_) {
        if (!overlay.IsVisible()) {
            Play(overlay, "StickyWild/LaunchAnimation", cell);
            DelayBigWin(kLaunchFrames);
        }
        if (allStuck) Play(overlay, "StickyWild/FinalAnimation", cell);
    }
    if (allStuck) finaleFrames_ = kFinaleFrames;
    BRMGenericSlotMachine::SpinCompleted();
}

void BRMStickyWildsMachine::Play(tolvane::TVEBasicObject& overlay, const char* animation,
                                 int cell) {
    overlay.PlayAnimationWithName(animation, kOverlaySpeed, /*loopLimit=*/0);
    overlay.SetScalingFactor(kOverlayScale);
    overlay.SetCenter(reels().GetPositionOfSymbol(cell));
    overlay.SetVisible(true);
}

bool BRMStickyWildsMachine::MayPlayOn() const {
    return finaleFrames_ == 0 && BRMGenericSlotMachine::MayPlayOn();
}

bool BRMStickyWildsMachine::IsSpinButtonBlocked() const {
    return finaleFrames_ > 0 || BRMGenericSlotMachine::IsSpinButtonBlocked();
}

}  // namespace veltrano
