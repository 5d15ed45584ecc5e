#include "odds/PickGameOdds.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "gamedata/config/GameData.h"

namespace odds {
namespace {

constexpr int kLevels = 3;
constexpr size_t kMostGems = 20;
constexpr int kAdvanceToken = 0;
constexpr int kGameOver = -1;

struct Gems {
    int advanceTokens = 0;
    int gameOvers = 0;
    double coins = 0;  // Of all the other gems together.
};

Gems GemsOn(int level) {
    auto payouts = slots::GameData::GetInstance()->GetSplitMinigamePayouts(level);
    payouts.resize(std::min(payouts.size(), kMostGems));

    Gems gems;
    for (const std::string& text : payouts) {
        switch (const int payout = engine::ToInt(text)) {
            case kAdvanceToken: ++gems.advanceTokens; break;
            case kGameOver: ++gems.gameOvers; break;
            default: gems.coins += payout;
        }
    }
    return gems;
}

double FinalTreasure() {
    const auto payouts = slots::GameData::GetInstance()->GetSplitMinigamePayouts(kLevels + 1);
    return payouts.empty() ? 0 : engine::ToInt(payouts.front());
}

double ExpectedPayFrom(int level) {
    if (level > kLevels) return FinalTreasure();

    // A coin gem pays when it is picked before all n gems that end the level: one time in n + 1.
    const Gems gems = GemsOn(level);
    const int endings = gems.advanceTokens + gems.gameOvers;
    const double coins = gems.coins / (endings + 1);
    if (gems.advanceTokens == 0) return coins;

    const int token = slots::GameData::GetInstance()->GetSplitMinigameAdvanceTokenPayout(level);
    return coins + (token + ExpectedPayFrom(level + 1)) * gems.advanceTokens / endings;
}

}  // namespace

double ExpectedPickGamePay() { return ExpectedPayFrom(1); }

}  // namespace odds
