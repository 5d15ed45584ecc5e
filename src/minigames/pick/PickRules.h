#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the bonus pick game pays by the game content, in multiples of its bet. A row that is missing
// or cannot be read gives nothing.
namespace slots::pick_rules {

inline constexpr int kChapters = 4;
inline constexpr int kLevels = 3;
// As many as a level's art has places for.
inline constexpr size_t kMostGems = 20;

// The two payouts that are not multipliers.
inline constexpr int kAdvanceToken = 0;
inline constexpr int kGameOver = -1;

// One for each gem of the level.
std::vector<int> Payouts(int level);
// What the level's advance token pays.
int AdvancePayout(int level);
// What passing the last level pays on top of that.
std::optional<int> FinalPayout();
std::string Message(int level);

}  // namespace slots::pick_rules
