/*
 * Groups friends by level into tiles kept sorted by level, each placed on a sine-shaped path. The
 * tiles hold indices into the friends list, which is handed to them again for drawing.
 */
#include "screens/lobby/friends/LevelProgressionTiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Log.h"

namespace slots {
namespace {

constexpr int kLevelsPerWave = 10;

// Each level goes 3 points left and each new wave 130 right: level 1 is at x 320, level 10 at 293,
// level 11 at 420.
Point PlaceOfLevel(int level) {
    const int wave = (level - 1) / kLevelsPerWave;
    const double rise = 30 * std::sin(2 * std::numbers::pi * level / kLevelsPerWave);
    return {320 + 130.0f * wave - 3.0f * (level - 1),
            std::trunc(static_cast<float>(kScreenCentre.y + rise))};
}

}  // namespace

LevelProgressionTiles::LevelProgressionTiles(UserData::Friends friends)
    : friends_(std::move(friends)) {
    for (int i = 0; i < std::ssize(friends_); ++i) {
        if (friends_[i]) {
            TileFor(friends_[i]->GetLevel()).AddFriend(i);
        } else {
            engine::Log("Friend not found");
        }
    }
}

// Inserting at the lower bound keeps the order that the search relies on. The reference holds only
// until the next insertion.
LevelTile& LevelProgressionTiles::TileFor(int level) {
    auto tile = std::ranges::lower_bound(tiles_, level, {}, &LevelTile::level);
    if (tile == tiles_.end() || tile->level() != level) {
        tile = tiles_.emplace(tile, level);
        tile->SetPosition(PlaceOfLevel(level));
    }
    return *tile;
}

void LevelProgressionTiles::Update() {
    for (LevelTile& tile : tiles_) tile.Update();
}

void LevelProgressionTiles::Draw() const {
    for (const LevelTile& tile : tiles_) tile.Draw(friends_);
}

void LevelProgressionTiles::HandleTouchEndAtX(int x, int y) {
    const auto touched = std::ranges::find_if(
        tiles_, [=](const LevelTile& tile) { return tile.ContainsPoint(x, y); });
    if (touched == tiles_.end()) return;
    for (LevelTile& tile : tiles_) tile.SetSelected(&tile == &*touched);
}

}  // namespace slots
