#pragma once

#include <optional>

#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/PushButton.h"
#include "popups/kit/Sheets.h"
#include "screens/statistics/AchievementsPage.h"
#include "screens/statistics/StatisticsPage.h"

namespace slots {

enum class StatScreenTab { Statistics, Achievements };

// The player's statistics and achievements, on two tabs of a dialog over the current screen.
class StatsScreen : public tolvane::TVEGameScreen {
public:
    // Fills the screen and pushes it, with the statistics in front.
    void ShowStats(int index);
    void HideStats() { ExitScreen(); }
    void SelectTab(StatScreenTab tab);
    StatScreenTab tab() const { return tab_; }

    void Update(int64_t millisecondsSinceEpoch) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { HideStats(); }

private:
    bool ShowsStatistics() const { return tab_ == StatScreenTab::Statistics; }

    Sheets sheets_{"statscreen", "popups"};
    Font title_{"borisblack_70", kRed, 0.5f};
    Picture panel_;
    Picture statisticsTab_;
    Picture achievementsTab_;
    PushButton close_;

    StatScreenTab tab_ = StatScreenTab::Statistics;
    std::optional<StatisticsPage> statistics_;
    std::optional<AchievementsPage> achievements_;
};

}  // namespace slots
