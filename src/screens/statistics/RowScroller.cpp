/*
 * Turns vertical finger movement into a scroll offset that rests between 0 and about six rows
 * below it. Drags change the offset at once, in full inside the range and damped at the ends.
 * Letting go picks a target from the last undamped direction, and repeated updates then ease the
 * offset towards it.
 */
#include "screens/statistics/RowScroller.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace slots {
namespace {

constexpr int kHighest = 0;
constexpr int kLowest = -830;
constexpr int kOvershoot = 150;
// The length of a drag at which the ends stop giving way.
constexpr int kSlack = 400;
constexpr int kLongestTap = 4;

constexpr int kEasingDivisor = 7;
constexpr int kSlowest = 1;
constexpr int kFastest = 25;

}  // namespace

void RowScroller::Grab(int y) {
    dragging_ = true;
    distance_ = 0;
    lastY_ = y;
}

void RowScroller::Drag(int y) {
    if (!dragging_) return;
    const int rise = y - std::exchange(lastY_, y);
    // Sums the path in both directions, so going back and forth also counts towards the damping
    // and against a tap.
    distance_ += std::abs(rise);
    easing_ = false;
    if (rise > 0) Lower(rise);
    if (rise < 0) Raise(-rise);
}

void RowScroller::Lower(int step) {
    if (offset_ - step > kLowest) {
        offset_ -= step;
        direction_ = Direction::Lower;
    } else if (offset_ > kLowest - kOvershoot) {
        offset_ -= Resisted(step);
    }
}

void RowScroller::Raise(int step) {
    if (offset_ + step < kHighest) {
        offset_ += step;
        direction_ = Direction::Higher;
    } else if (offset_ < kHighest + kOvershoot) {
        offset_ += Resisted(step);
    }
}

// After 100 units of dragging, a step of 20 counts as 20 * 300 / 400 = 15.
int RowScroller::Resisted(int step) const { return step * (kSlack - distance_) / kSlack; }

void RowScroller::LetGo() {
    if (!std::exchange(dragging_, false)) return;
    if (distance_ > kLongestTap) {
        easing_ = true;
        target_ = NextRow();
    }
    // Past an end, that end replaces the row chosen above, and the direction must point back to
    // it.
    if (offset_ > kHighest) AimAt(kHighest, Direction::Lower);
    if (offset_ < kLowest) AimAt(kLowest, Direction::Higher);
}

// The division truncates towards 0: from -200 the row is -140, and a lowering drag goes on to
// -280.
int RowScroller::NextRow() const {
    const int row = offset_ / kRowPitch * kRowPitch;
    if (direction_ == Direction::Higher && row < kHighest) return row + kRowPitch;
    if (direction_ == Direction::Lower && row > kLowest) return row - kRowPitch;
    return row;
}

void RowScroller::AimAt(int target, Direction direction) {
    target_ = target;
    direction_ = direction;
}

void RowScroller::Update() {
    if (!easing_) return;
    // At 140 from the target the speed is 20. The minimum of 1 matters below 7, where the division
    // gives 0.
    const int speed = std::clamp(std::abs(target_ - offset_) / kEasingDivisor, kSlowest, kFastest);
    if (direction_ == Direction::Lower) offset_ = std::max(offset_ - speed, target_);
    if (direction_ == Direction::Higher) offset_ = std::min(offset_ + speed, target_);
    easing_ = offset_ != target_;
}

}  // namespace slots
