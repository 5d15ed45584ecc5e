#pragma once

#include <cstdint>

namespace slots {

// How far the current bonus round has come. It lives in the shell's key-value store, as ints: an
// amount beyond their range stops at the limit.
class MiniGameProgress {
public:
    // At the first level of a random chapter, with no score.
    static void StartRound();

    static int Chapter();
    static int Level();
    static void SetLevel(int level);

    // Every payout is a multiple of the bet.
    static void SetBet(int bet);
    static int Bet();
    static int CoinsFor(int multiplier);

    // Owed to the player until it is paid out.
    static int Score();
    static void AddToScore(int coins);
    // Adds the score to the player's balance. It stays stored, for the result popup to show.
    static void PayOut();

    static int Limited(int64_t coins);
};

}  // namespace slots
