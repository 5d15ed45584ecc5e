/*
 * Shows a coin amount with commas. A rising stake is approached in equal steps over at most 60
 * calls of Follow if it holds still, the last step cut to fit.
 */
#include "minigames/gamble/StakeLabel.h"

#include <algorithm>

#include "gamedata/GameUtil.h"

namespace slots {
namespace {

constexpr engine::Size kBox{100, 100};
constexpr engine::Color kInk{0.1f, 0.1f, 0.1f};
constexpr int kCountFrames = 60;

}  // namespace

StakeLabel::StakeLabel(int64_t stake) : TVETTFLabel(kTableFont, kTableFontSize) {
    SetDimensions(kBox);
    SetColor(kInk);
    Show(stake);
}

void StakeLabel::Follow(int64_t stake) {
    if (stake == shown_) return;
    if (stake < shown_) return Show(stake);

    const int64_t missing = stake - shown_;
    // Rounds up, so a gap of 150 gives steps of 3 over 50 frames, and a gap of 20 still moves by
    // 1.
    if (step_ == 0) step_ = (missing - 1) / kCountFrames + 1;
    Show(shown_ + std::min(step_, missing));
    if (shown_ == stake) step_ = 0;
}

void StakeLabel::Show(int64_t coins) {
    shown_ = coins;
    setText(GameUtil::AddCommasInNumber(coins));
}

}  // namespace slots
