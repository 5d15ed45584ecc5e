/*
 * Lays tiles out leftward from a fixed first place, players before invitations, and shifts them
 * vertically together with the connect button.
 */
#include "screens/lobby/friends/FriendStrip.h"

#include <algorithm>

#include "gamedata/GameUtil.h"

namespace slots {
namespace {

constexpr int kFewestTiles = 6;
constexpr Point kFirstTile{300, 20};
constexpr float kTileSpacing = 90;

}  // namespace

// At least one tile invites: 2 players get 6 tiles with 4 invitations, 8 players get 9 with one.
FriendStrip::FriendStrip(int players) : tiles_(std::max(players + 1, kFewestTiles)) {
    for (int i = 0; i < std::ssize(tiles_); ++i) {
        tiles_[i].Show(i < players ? "lobby/profileFrame" : "lobby/InviteFriends_TO");
        tiles_[i].SetPosition(kFirstTile + Offset{-kTileSpacing * i, 0});
    }
    connect_.Show({"lobby/connect", "lobby/connectTouch"}, {430, 38});
}

void FriendStrip::Move(float dy) {
    for (Picture& tile : tiles_) tile.MoveY(dy);
    connect_.MoveY(dy);
}

void FriendStrip::Draw() {
    for (Picture& tile : tiles_) tile.Draw();
    if (!GameUtil::GetInstance()->IsFBLogin()) connect_.Draw();
}

}  // namespace slots
