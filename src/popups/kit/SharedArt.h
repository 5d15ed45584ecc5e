#pragma once

#include <string>
#include <vector>

namespace slots {

// The textures that popups, celebrations and minigames draw from wherever they are raised: their
// sheets, the pages of their bitmap fonts and the achievements' icons.
inline std::vector<std::string> SharedArt() {
    std::vector<std::string> names = {
        "popups",
        "common",
        "coinsAdded",
        "characters",
        "BRMSunSetPopup_00",
        "BRMUpdate_00",
        "statscreen",
        "MGChapter1Level1",  // The celebrations' coins.
        "MGChapter1Level2",
        "aachenBT_10_normal_0",
        "augusta_100_0",
        "borisblack_56_0",
        "borisblack_70_0",
        "impressBT_10_0",
        "impressBT_10_0_normal",
        "impressBT_12_0",
        "impressBT_15_0",
        "impressBT_20_0",
        "impressBT_36_0",
        "impressBT_36_normal_0",
        "impressBT_40_0",
        "impressBT_40_normal_0",
        "impressBT_50_0",
        "impressBT_50_shadow_0",
        "impressBT_80_0",
        "impressBT_80_blue_0",
        "impressBT_80_gold_0",
        "impressBT_120_0",
        "yikes_40_0",
    };
    constexpr int kAchievements = 22;  // Icons in the package.
    for (int achievement = 1; achievement <= kAchievements; ++achievement) {
        names.push_back("a_" + std::to_string(achievement));
    }
    return names;
}

}  // namespace slots
