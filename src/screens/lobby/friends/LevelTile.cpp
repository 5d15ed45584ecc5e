/*
 * Animates one tile's grid: selection starts a countdown, and the scale that Update changes sets
 * the spacing at which Draw places the pictures.
 */
#include "screens/lobby/friends/LevelTile.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Log.h"
#include "gamedata/profile/FriendsData.h"

namespace slots {
namespace {

constexpr int kColumns = 3;
constexpr float kCellSize = 12.5f;
constexpr float kPictureScale = 0.25f;
constexpr float kGrowthPerFrame = 0.08f;
constexpr int kHoldFrames = 180;

}  // namespace

void LevelTile::AddFriend(int index) {
    if (std::ssize(friends_) == kColumns * kColumns) return engine::Log("Friend Limit reached");
    friends_.push_back(index);
}

bool LevelTile::ContainsPoint(int x, int y) const {
    return std::abs(x - position_.x) <= kCellSize / 2 && std::abs(y - position_.y) <= kCellSize / 2;
}

void LevelTile::SetSelected(bool selected) { framesToHold_ = selected ? kHoldFrames : 0; }

// Opening takes 13 updates, and the countdown of 180 starts only then. The clamp makes the scale
// exactly 1, which the comparison needs; at zero frames the grid closes again.
void LevelTile::Update() {
    if (IsSelected() && gridScale_ == 1) {
        --framesToHold_;
    } else {
        const float step = IsSelected() ? kGrowthPerFrame : -kGrowthPerFrame;
        gridScale_ = std::clamp(gridScale_ + step, 0.0f, 1.0f);
    }
}

// The indices must refer to this same list. The fifth friend, cell 4, goes to column 1, row 1; at
// scale 0 all cells share one corner.
void LevelTile::Draw(const UserData::Friends& everyone) const {
    const Point corner = position_ + Offset{-kCellSize / 2, -kCellSize / 2};
    const float spacing = kCellSize * gridScale_;
    for (int cell = 0; cell < std::ssize(friends_); ++cell) {
        const int column = cell % kColumns;
        const int row = cell / kColumns;
        everyone.at(friends_[cell])
            ->DrawImage(corner.x + column * spacing, corner.y + row * spacing, kPictureScale,
                        kPictureScale);
    }
}

}  // namespace slots
