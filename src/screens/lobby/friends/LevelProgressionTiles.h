#pragma once

#include <vector>

#include "gamedata/profile/FriendsData.h"
#include "screens/lobby/friends/LevelTile.h"

namespace slots {

// The player's friends along a winding path of levels, with a tile for each level that has any.
// Dormant: the game builds none today; the friends panel, once something slides it up and friends
// arrive from the server.
class LevelProgressionTiles {
public:
    explicit LevelProgressionTiles(UserData::Friends friends);

    // The lowest level first.
    const std::vector<LevelTile>& tiles() const { return tiles_; }

    void Update();
    void Draw() const;
    // Selects the tile that is touched, and no other.
    void HandleTouchEndAtX(int x, int y);

private:
    LevelTile& TileFor(int level);

    UserData::Friends friends_;
    std::vector<LevelTile> tiles_;
};

}  // namespace slots
