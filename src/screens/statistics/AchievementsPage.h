#pragma once

#include <deque>

#include "framework/display/TextureUse.h"
#include "popups/kit/Picture.h"
#include "screens/statistics/RowScroller.h"

namespace slots {

// The achievements' pictures in three columns that scroll behind a window; those that the player
// has not earned are dark. The sheet "statscreen" must be loaded.
class AchievementsPage {
public:
    AchievementsPage();

    void Press(int y) { scroller_.Grab(y); }
    void Move(int y) { scroller_.Drag(y); }
    void Release() { scroller_.LetGo(); }
    void Update() { scroller_.Update(); }
    void Draw();

private:
    struct Badge {
        tolvane::TextureUse texture;
        Picture picture;
        float baseY = 0;
    };

    void AddBadge(int index);

    std::deque<Badge> badges_;
    Picture frame_;
    RowScroller scroller_;
};

}  // namespace slots
