#pragma once

#include <cstdint>
#include <vector>

#include "host/DrivenGame.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"

namespace test {

// Plays the scratch card that is the top screen, by touches. No popup may be in the way.
class ScratchCardPlayer {
public:
    using State = slots::MiniGame_ScratchGame::State;

    static constexpr engine::Point kCloseButton{428, 293};
    static constexpr engine::Point kPrizeCentre{136, 112};

    explicit ScratchCardPlayer(desktop::DrivenGame& game) : game_(game) {}

    static slots::MiniGame_ScratchGame& Screen();
    // Tiles count row by row from the top left.
    static engine::Point TileCentre(int tile);

    // The steps of a game, in their order.
    void DismissIntro();
    void Uncover(const std::vector<int>& tiles);
    void DismissCardResult();
    void ScratchPrize();
    void Close();

    // Skips the pause that leads to that state.
    void AwaitState(State state);
    // From the intro to the result, which stays on screen.
    void Play(const std::vector<int>& tiles);

private:
    desktop::DrivenGame& game_;
};

// Waits for the free card, plays it to its end and closes it. Returns the coins that it paid.
int64_t PlayScratchCard(desktop::DrivenGame& game);

}  // namespace test
