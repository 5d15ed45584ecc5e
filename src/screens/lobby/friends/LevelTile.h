#pragma once

#include <vector>

#include "gamedata/profile/UserData.h"
#include "popups/kit/Look.h"

namespace slots {

// The friends who are at one level: a stack of their pictures, which a tap spreads into a grid for
// a while.
// Dormant: the game builds none today; the friends panel, once something slides it up and friends
// arrive from the server.
class LevelTile {
public:
    explicit LevelTile(int level) : level_(level) {}

    int level() const { return level_; }
    Point position() const { return position_; }
    void SetPosition(Point position) { position_ = position; }
    // By index among the player's friends. A full grid takes no more.
    void AddFriend(int index);
    const std::vector<int>& friends() const { return friends_; }

    bool ContainsPoint(int x, int y) const;
    void SetSelected(bool selected);
    bool IsSelected() const { return framesToHold_ > 0; }
    // From 0, stacked, to 1.
    float gridScale() const { return gridScale_; }

    void Update();
    void Draw(const UserData::Friends& everyone) const;

private:
    int level_;
    Point position_;
    std::vector<int> friends_;
    float gridScale_ = 0;
    int framesToHold_ = 0;
};

}  // namespace slots
