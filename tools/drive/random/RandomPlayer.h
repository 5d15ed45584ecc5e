#pragma once

#include <cstdint>
#include <string>

#include "drive/random/Hand.h"
#include "drive/random/Referee.h"
#include "drive/random/Tactics.h"

namespace drive {

// Plays the game from wherever it is, under the eyes of a referee: mostly with a purpose, and in
// between with stray touches, back keys, times away and lost GL contexts. One seed gives one game.
// While it lives, nothing else may touch the game.
class RandomPlayer {
public:
    RandomPlayer(desktop::DrivenGame& game, uint32_t seed,
                 Ledger::Server server = Ledger::Server::Sound);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer();

    // Plays that many frames more, and then finishes the move that it is making. Throws a
    // `Finding` that names the seed and the frame.
    void Play(int64_t frames);

    const Referee& referee() const { return referee_; }
    // One line on what it has reached.
    std::string Summary() const;

private:
    void Move();
    void Stray();
    void GoAway();

    desktop::DrivenGame& game_;
    const uint32_t seed_;
    const int64_t firstFrame_;
    Hand hand_;
    Tactics tactics_;
    Referee referee_;
};

}  // namespace drive
