/*
 * Draws a row whose selection is stored as nothing but the tick's visibility, which the
 * constructor therefore clears.
 */
#include "screens/lobby/friends/MFSListItem.h"

#include "gamedata/profile/FriendsData.h"

namespace slots {
namespace {

constexpr int kLongestName = 16;
constexpr Offset kTickPlace{122, 24};

}  // namespace

MFSListItem::MFSListItem(const std::string& name, Point centre)
    : name_(FriendsData::Cropped(name, kLongestName)) {
    box_.Show("MFS/box");
    tickBackground_.Show("MFS/tic_bg");
    tick_.Show("MFS/tick");
    SetCenter(centre);
    SetSelected(false);
}

void MFSListItem::SetCenter(Point centre) {
    box_.SetCenter(centre);
    // The tick and its background share one offset and move together; the name needs no move,
    // being placed from the box when drawn.
    tickBackground_.SetCenter(centre + kTickPlace);
    tick_.SetCenter(centre + kTickPlace);
}

void MFSListItem::Draw() {
    box_.Draw();
    tickBackground_.Draw();
    tick_.Draw();
    font_.DrawLeft(box_.At(-138, 15), name_);
}

}  // namespace slots
