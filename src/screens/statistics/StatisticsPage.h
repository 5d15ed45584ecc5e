#pragma once

#include "popups/kit/PushButton.h"

namespace slots {

// The local player's level and play totals, which a social-network player may publish. The sheets
// "statscreen" and "popups" must be loaded.
class StatisticsPage {
public:
    // The index only decides whether the publish button works: it must be the player's own.
    StatisticsPage(Point panelCentre, int userIndex);

    void Press(int x, int y) { publish_.Press(x, y); }
    void Move(int x, int y) { publish_.Move(x, y); }
    void Release(int x, int y);
    void Draw();

private:
    void DrawLevel();
    void DrawTotals();
    Point At(float dx, float dy) const { return panelCentre_ + Offset{dx, dy}; }

    Point panelCentre_;
    Font small_{"impressBT_10"};
    Font text_{"impressBT_36", kBrown, 0, "impressBT_36_normal_0"};
    Font caption_{"impressBT_36", kWhite, 0, "impressBT_36_normal_0"};
    Picture ledger_;
    Picture portrait_;
    Picture star_;
    PushButton publish_;
};

}  // namespace slots
