/*
 * Answers the pick game's payout questions from the game content. Each public function passes one
 * GameData query and a level to Read, which hands back a plain value, so callers handle missing
 * content as an empty or zero result.
 */
#include "minigames/pick/PickRules.h"

#include "engine/core/Text.h"
#include "gamedata/config/WithContent.h"

namespace slots::pick_rules {
namespace {

// Row 4, one past the three levels, read with the same query as theirs.
constexpr int kTreasureRow = kLevels + 1;

// An empty container or 0 is what the caller gets when the query assigns nothing.
template <typename Value>
Value Read(Value (GameData::*query)(int) const, int level) {
    Value value{};
    WithContent("a level of the pick game", [&](GameData& data) { value = (data.*query)(level); });
    return value;
}

}  // namespace

std::vector<int> Payouts(int level) {
    std::vector<int> payouts;
    for (const std::string& entry : Read(&GameData::GetSplitMinigamePayouts, level)) {
        // Entries past the twentieth are dropped, in content order.
        if (payouts.size() < kMostGems) payouts.push_back(engine::ToInt(entry));
    }
    return payouts;
}

int AdvancePayout(int level) { return Read(&GameData::GetSplitMinigameAdvanceTokenPayout, level); }

std::optional<int> FinalPayout() {
    const std::vector<int> payouts = Payouts(kTreasureRow);
    return payouts.empty() ? std::nullopt : std::optional(payouts.front());
}

std::string Message(int level) { return Read(&GameData::GetSplitMinigameMessage, level); }

}  // namespace slots::pick_rules
