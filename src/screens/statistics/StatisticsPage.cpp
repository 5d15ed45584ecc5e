/*
 * Draws the local player's portrait, level and play totals at fixed offsets from the centre of the
 * panel. The pictures and the publish button are set up once in the constructor, while the texts
 * are read from the profile on each draw and so follow its changes. Touches concern only the
 * publish button, whose completed press shares a story.
 */
#include "screens/statistics/StatisticsPage.h"

#include <string>
#include <utility>

#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/SocialActions.h"

namespace slots {
namespace {

constexpr char kStatisticsStory[] = "f_25";
constexpr size_t kLongestUserID = 10;

constexpr float kLabelColumn = -25;
constexpr float kValueColumn = 93;
constexpr float kFirstRow = 37;
constexpr float kRowPitch = 28;

// Keeps the end of a long id: "123456789012" becomes "3456789012". An id of ten characters or
// fewer is returned whole.
std::string ShortUserID() {
    const std::string& id = Player().GetUserID();
    return id.size() > kLongestUserID ? id.substr(id.size() - kLongestUserID) : id;
}

}  // namespace

StatisticsPage::StatisticsPage(Point panelCentre, int userIndex) : panelCentre_(panelCentre) {
    ledger_.Show("statscreen/statsImage", At(-33, 7));
    portrait_.Show("statscreen/profile");
    star_.Show("statscreen/Star");
    star_.MoveX(-5);

    const bool isSocial = GameUtil::GetInstance()->IsFBLogin();
    publish_.Show(kSmallGreenButton, At(-140, -98)).Caption(caption_, "Publish");
    publish_.SetVisible(isSocial);
    // The index affects nothing else here: the level and totals are the local player's whichever
    // index is passed.
    publish_.SetEnabled(isSocial && userIndex == Player().GetUserIndex());
}

void StatisticsPage::Release(int x, int y) {
    if (publish_.Release(x, y)) ShareStory(kStatisticsStory);
}

void StatisticsPage::Draw() {
    publish_.Draw();
    ledger_.Draw();
    portrait_.Draw();
    star_.Draw();
    DrawLevel();
    DrawTotals();
}

void StatisticsPage::DrawLevel() {
    // The same number appears twice, alone in the small font and after the word in the larger one.
    const std::string level = std::to_string(Player().GetLevel());
    small_.DrawCentred(At(-157, -38), level);
    text_.DrawLeft(At(-170, -19), Player().GetLevelName());
    text_.DrawLeft(At(-130, -47), "Level  " + level);
}

void StatisticsPage::DrawTotals() {
    const UserData& player = Player();
    const std::pair<const char*, std::string> rows[] = {
        {"Pirate Since", player.GetJoiningDate()},
        {"Total Spins", std::to_string(player.GetTotalSpins())},
        {"Highest Payout", GameUtil::NumberFormatter(player.GetMaxWIn())},
        {"Bonus Round", std::to_string(player.GetBonusRounds())},
        {"Free Spins", std::to_string(player.GetTotalFreeSpins())},
        {"UserID", ShortUserID()},
    };
    // The rows go down from 37 in steps of 28, so the sixth and last is at 37 - 5 * 28 = -103.
    // Another row would need room at -131.
    float y = kFirstRow;
    for (const auto& [label, value] : rows) {
        text_.DrawLeft(At(kLabelColumn, y), label);
        text_.DrawLeft(At(kValueColumn, y), value);
        y -= kRowPitch;
    }
}

}  // namespace slots
