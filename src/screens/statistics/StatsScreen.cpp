/*
 * Runs a dialog with two tabs, of which one page at a time is drawn and receives presses. Showing
 * the dialog creates both pages, and the selected tab then decides between them. Both pages stay
 * alive while hidden, so switching tabs keeps the scroll position of the achievements.
 */
#include "screens/statistics/StatsScreen.h"

#include "framework/screen/DimWindow.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/profile/UserData.h"

namespace slots {

// Must run before any update, draw or touch, since those use the two pages without checking that
// they exist. The panel is shown first because the close button and the statistics page take their
// places from it. Showing again rebuilds both pages, so the scrolling starts from the top.
void StatsScreen::ShowStats(int index) {
    panel_.Show(kLargePanel);
    close_.Show(kCloseButton, panel_.At(180, 132));
    statistics_.emplace(panel_.GetCenter(), index);
    achievements_.emplace();
    SelectTab(StatScreenTab::Statistics);
    tolvane::PushScreen(engine::Ref(this));
}

void StatsScreen::SelectTab(StatScreenTab tab) {
    tab_ = tab;
    if (ShowsStatistics()) {
        statisticsTab_.Show("statscreen/tab_stats_active");
        achievementsTab_.Show("statscreen/tab_achievements");
    } else {
        statisticsTab_.Show("statscreen/tab_stats");
        achievementsTab_.Show("statscreen/tab_achievements_active");
    }
}

// Runs on either tab, so a glide goes on while the achievements are hidden.
void StatsScreen::Update(int64_t) { achievements_->Update(); }

void StatsScreen::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    panel_.Draw();
    close_.Draw();
    title_.DrawCentred(panel_.At(0, 100), Player().GetFirstName());
    statisticsTab_.Draw();
    achievementsTab_.Draw();
    if (ShowsStatistics()) {
        statistics_->Draw();
    } else {
        achievements_->Draw();
    }
}

void StatsScreen::HandleTouchAtX(int x, int y) {
    if (statisticsTab_.ContainsPoint(x, y)) {
        SelectTab(StatScreenTab::Statistics);
    } else if (achievementsTab_.ContainsPoint(x, y)) {
        SelectTab(StatScreenTab::Achievements);
    } else {
        close_.Press(x, y);
    }

    // Checked after the tabs, so a press that switches tabs goes to the page that has just come to
    // the front.
    if (ShowsStatistics()) {
        statistics_->Press(x, y);
    } else {
        achievements_->Press(y);
    }
}

// From here on only the page that took the press has anything to do.
void StatsScreen::HandleTouchMoveAtX(int x, int y) {
    close_.Move(x, y);
    statistics_->Move(x, y);
    achievements_->Move(y);
}

void StatsScreen::HandleTouchEndAtX(int x, int y) {
    if (close_.Release(x, y)) HideStats();
    statistics_->Release(x, y);
    achievements_->Release();
}

}  // namespace slots
