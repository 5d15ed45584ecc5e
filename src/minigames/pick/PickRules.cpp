#include "minigames/pick/PickRules.h"

#include "engine/core/Text.h"
#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"

namespace slots::pick_rules {
namespace {

constexpr int kTreasureRow = kLevels + 1;

template <typename Value>
Value Read(Value (GameData::*query)(int) const, int level) {
    try {
        return (GameData::GetInstance()->*query)(level);
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("Level %d of the pick game cannot be read: %s", level, error.what());
        return {};
    }
}

}  // namespace

std::vector<int> Payouts(int level) {
    std::vector<int> payouts;
    for (const std::string& entry : Read(&GameData::GetSplitMinigamePayouts, level)) {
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
