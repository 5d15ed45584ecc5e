#include "odds/PickGameOdds.h"

#include "minigames/pick/PickRules.h"

namespace odds {
namespace {

using namespace slots::pick_rules;

struct Gems {
    int advanceTokens = 0;
    int gameOvers = 0;
    double coins = 0;  // Of all the other gems together.
};

Gems GemsOn(int level) {
    Gems gems;
    for (const int payout : Payouts(level)) {
        switch (payout) {
            case kAdvanceToken: ++gems.advanceTokens; break;
            case kGameOver: ++gems.gameOvers; break;
            default: gems.coins += payout;
        }
    }
    return gems;
}

double ExpectedPayFrom(int level) {
    if (level > kLevels) return FinalPayout().value_or(0);

    // A coin gem pays when it is picked before all n gems that end the level: one time in n + 1.
    const Gems gems = GemsOn(level);
    const int endings = gems.advanceTokens + gems.gameOvers;
    const double coins = gems.coins / (endings + 1);
    if (gems.advanceTokens == 0) return coins;

    const double onward = AdvancePayout(level) + ExpectedPayFrom(level + 1);
    return coins + onward * gems.advanceTokens / endings;
}

}  // namespace

double ExpectedPickGamePay() { return ExpectedPayFrom(1); }

}  // namespace odds
