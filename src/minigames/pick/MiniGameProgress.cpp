/*
 * Keeps the state of a pick round under integer keys in the store, so the static methods share
 * nothing but those keys. StartRound resets chapter, level and score but not the bet, which has to
 * be set before CoinsFor can price a payout. AddToScore mirrors the score in the player's owed
 * amounts, and PayOut turns that debt into balance.
 */
#include "minigames/pick/MiniGameProgress.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/Limits.h"
#include "gamedata/profile/Progress.h"
#include "gamedata/profile/UserData.h"
#include "minigames/pick/PickRules.h"

namespace slots {

using tolvane::Misc;
using namespace stored_key;

void MiniGameProgress::StartRound() {
    Misc().SaveInteger(kMiniGameChapter, static_cast<int>(lrand48() % pick_rules::kChapters) + 1);
    SetLevel(1);
    Misc().SaveInteger(kMiniGameScore, 0);
    Player().Owed().Set(OwedToPlayer::Source::BonusScore, 0);
}

int MiniGameProgress::Chapter() { return Misc().GetInteger(kMiniGameChapter, 1); }

int MiniGameProgress::Level() { return Misc().GetInteger(kMiniGameLevel, 1); }

void MiniGameProgress::SetLevel(int level) { Misc().SaveInteger(kMiniGameLevel, level); }

void MiniGameProgress::SetBet(int bet) { Misc().SaveInteger(kMiniGameBet, bet); }

int MiniGameProgress::Bet() { return Misc().GetInteger(kMiniGameBet, 0); }

int MiniGameProgress::CoinsFor(int multiplier) {
    // Multiplies in 64 bits and limits afterwards, so a product of 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping to a negative amount.
    return Limited(int64_t{limits::kPay.Hold(multiplier)} * Bet());
}

int MiniGameProgress::Score() { return Misc().GetInteger(kMiniGameScore, 0); }

void MiniGameProgress::AddToScore(int coins) {
    Misc().SaveInteger(kMiniGameScore, Limited(int64_t{Score()} + coins));
    // Reads the score back instead of adding the coins again, so the amount owed equals the
    // limited one.
    Player().Owed().Set(OwedToPlayer::Source::BonusScore, Score());
}

// The result popup may stay open for long, so the server hears of the coins at once.
void MiniGameProgress::PayOut() {
    // Call once a round: the score stays stored, and a second call would add it again.
    Player().Owed().Set(OwedToPlayer::Source::BonusScore, 0);
    Player().SetTotalCoins(AddAmounts(Player().GetTotalCoins(), Score()));
    Player().SetSpinResult();
}

int MiniGameProgress::Limited(int64_t coins) {
    return static_cast<int>(std::clamp<int64_t>(coins, INT_MIN, INT_MAX));
}

}  // namespace slots
