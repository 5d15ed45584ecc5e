/*
 * Lays out up to 21 achievement pictures once, three to a row, and then moves them vertically as
 * the player scrolls. Each badge keeps its unscrolled height, from which every draw subtracts the
 * scroller's offset. Whether a badge is dark is settled when the page is built, so a later
 * achievement shows only on a new page.
 */
#include "screens/statistics/AchievementsPage.h"

#include <algorithm>
#include <string>

#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

constexpr int kMostBadges = 21;
// The content lists this achievement, but it has no picture.
constexpr int kHiddenNumber = 16;

constexpr int kColumns = 3;
constexpr int kColumnPitch = 110;
constexpr Point kFirstCentre{130, 150};
constexpr float kPictureSize = 128;
constexpr float kPictureScale = 0.8f;
constexpr Color kUnearned{0.3f, 0.3f, 0.3f};

constexpr int kWindowBottom = 30;
constexpr int kWindowTop = 255;

// Numbers from 16 on move up by one: index 14 gives a_15, index 15 gives a_17.
std::string AchievementAt(int index) {
    const int number = index + 1;
    return "a_" + std::to_string(number < kHiddenNumber ? number : number + 1);
}

}  // namespace

AchievementsPage::AchievementsPage() {
    frame_.Show("statscreen/frame");
    const int count = std::min(GameData::GetInstance()->GetAchievementCount() - 1, kMostBadges);
    for (int index = 0; index < count; ++index) AddBadge(index);
}

void AchievementsPage::AddBadge(int index) {
    const std::string id = AchievementAt(index);
    auto& [texture, picture, baseY] = badges_.emplace_back();
    texture = tolvane::TextureUse(id);
    // Index 7 is in row 2, so its base is 150 - 2 * 140 = -130, and an offset of -280 brings it up
    // to 150.
    baseY = kFirstCentre.y - RowScroller::kRowPitch * (index / kColumns);

    picture.InitializeSimple(0, 0, kPictureSize, kPictureSize, texture.get());
    picture.SetScalingFactor(kPictureScale);
    picture.SetCenterX(kFirstCentre.x + kColumnPitch * (index % kColumns));
    picture.SetMaskRect(0, kWindowBottom, kScreenSize.width, kWindowTop - kWindowBottom);
    if (!Player().IsAchieved(id)) picture.SetColor(kUnearned);
}

void AchievementsPage::Draw() {
    for (auto& [texture, picture, baseY] : badges_) {
        picture.SetCenterY(baseY - scroller_.offset());
        picture.Clip();
        if (picture.GetDrawRectHeight() > 0) picture.Draw();
    }
    // Comes last so that the frame lies over the badges.
    frame_.Draw();
}

}  // namespace slots
