#pragma once

#include <string>

#include "popups/kit/Font.h"
#include "popups/kit/Picture.h"
#include "popups/kit/Sheets.h"

namespace slots {

// One row of a selector of several friends: a name and a box to tick.
// Dormant: the game builds none today; a friend selector for invitations would list them.
class MFSListItem {
public:
    MFSListItem(const std::string& name, Point centre);

    // Cut to fit the row.
    const std::string& name() const { return name_; }
    void SetCenter(Point centre);
    bool ContainsPoint(int x, int y) const { return box_.ContainsPoint(x, y); }
    bool IsSelected() const { return tick_.IsVisible(); }
    void SetSelected(bool selected) { tick_.SetVisible(selected); }

    void Draw();

private:
    Sheets sheets_{"MFS"};
    Font font_{kBodyFont, kBrown};
    std::string name_;
    Picture box_;
    Picture tickBackground_;
    Picture tick_;
};

}  // namespace slots
