#pragma once

#include <vector>

#include "popups/kit/PushButton.h"

namespace slots {

// What the lobby's bottom panel holds below the edge of the screen: a tile for each player, tiles
// that invite more, and a guest's button for connecting. The sheet "lobby" must be loaded.
class FriendStrip {
public:
    // The player counts among the `players`.
    explicit FriendStrip(int players);

    void Move(float dy);
    void Draw();

    const std::vector<Picture>& tiles() const { return tiles_; }
    PushButton& ConnectButton() { return connect_; }

private:
    std::vector<Picture> tiles_;
    PushButton connect_;
};

}  // namespace slots
