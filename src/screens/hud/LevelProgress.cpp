/*
 * Turns an experience total into a level and the share of that level already covered, using the
 * level limits in the game data.
 */
#include "screens/hud/LevelProgress.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/config/GameData.h"

namespace slots {

LevelProgress LevelProgress::For(int xp) {
    const GameData& game = *GameData::GetInstance();
    const int level = game.GetPlayerLevel(xp);
    const int64_t start = game.GetLevelLimit(level);
    const int64_t span = game.GetLevelLimit(level + 1) - start;
    if (span <= 0) return {.level = level, .percent = 100, .fraction = 1};

    // With limits 100 and 300, an xp of 150 gives 50 of 200: percent 25, fraction 0.25.
    const int64_t gained = std::clamp<int64_t>(xp - start, 0, span);
    return {.level = level,
            .percent = static_cast<int>(gained * 100 / span),
            .fraction = static_cast<float>(gained) / span};
}

}  // namespace slots
