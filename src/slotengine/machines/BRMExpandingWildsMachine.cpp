/*
 * Evaluates a grid whose wilds have spread over whole reels, and shows the spread only where it
 * counted. PreEvaluation rates the grid as drawn and then expands it, PostEvaluation puts it back,
 * and SpinCompleted covers the expanded reels if the expansion added to the result. From there the
 * animations carry the covers through Update and Draw until the next Spin rolls them back.
 */
#include "slotengine/machines/BRMExpandingWildsMachine.h"

#include "gamedata/GameUtil.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {

using SlotEngineConstants::numCols;

void BRMExpandingWildsMachine::LoadContent() {
    BRMGenericSlotMachine::LoadContent();
    for (int reel = 0; reel < numCols; ++reel) {
        wildAnimations_.push_back(engine::MakeRef<ExpandingWildsAnimation>());
    }
}

void BRMExpandingWildsMachine::UnloadContent() {
    wildAnimations_.clear();
    BRMGenericSlotMachine::UnloadContent();
}

void BRMExpandingWildsMachine::Update(int64_t milliseconds) {
    BRMGenericSlotMachine::Update(milliseconds);
    for (auto& wild : wildAnimations_) {
        if (wild->IsRollBackAnimComplete()) wild->ResetAnimation();
    }
}

void BRMExpandingWildsMachine::Draw() {
    BRMGenericSlotMachine::Draw();
    // The inherited Draw leaves the reels out during a mini game, so a cover drawn here would hang
    // without them.
    if (slots::GameUtil::isMiniGameActive) return;
    for (auto& wild : wildAnimations_) {
        if (wild->IsWildAnimationInProgress()) wild->Draw();
    }
}

bool BRMExpandingWildsMachine::IsReelCovered(int reel) const {
    return wildAnimations_.at(reel)->IsWildAnimationInProgress();
}

void BRMExpandingWildsMachine::Spin() {
    BRMGenericSlotMachine::Spin();
    for (auto& wild : wildAnimations_) {
        if (wild->IsWildAnimationInProgress() && !wild->IsRollBackAnimActive()) {
            wild->RollBackAnimation();
        }
    }
}

void BRMExpandingWildsMachine::PreEvaluation() {
    // The grid must be rated before Expand changes it, as the win without expansion is what
    // SpinCompleted later measures the result against.
    expansion_.EvaluateAsDrawn(spinGrid_, *evaluator_, betData().GetBetLines(),
                               betData().GetBetAmountPerLine());
    expansion_.Expand(spinGrid_);
}

void BRMExpandingWildsMachine::SpinCompleted() {
    for (int reel = 0; reel < numCols; ++reel) {
        wildAnimations_[reel]->ResetAnimation();
        if (expansion_.AddedTo(result_) && expansion_.IsExpanded(reel)) CoverReel(reel);
    }
    BRMGenericSlotMachine::SpinCompleted();
}

void BRMExpandingWildsMachine::CoverReel(int reel) {
    const engine::Point topLeft = reels().getAnchorIcon();
    const engine::Size cell = reels().GetIconSize();
    ExpandingWildsAnimation& wild = *wildAnimations_[reel];
    // The cover starts at the top cell of its reel: with the anchor at x = 50 and icons 100 wide,
    // reel 2 starts at 50 + 2 * 100 = 250.
    wild.StartAnimation(topLeft.x + reel * cell.width, topLeft.y, cell.height, cell.width);
    wild.SetWildAnimationStatus(true);
    // A big win waits one frame for the cover to be seen. Covering several reels sets the same
    // delay again and does not add up.
    DelayBigWin(1);
}

}  // namespace veltrano
