#pragma once

#include <cstdint>
#include <random>

#include "host/DrivenGame.h"

namespace drive {

// The random player's dice and finger. Places are design points.
class Hand {
public:
    Hand(desktop::DrivenGame& game, uint64_t seed) : game_(game), dice_(seed) {}

    // Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(dice_() % (high - low + 1)); }
    bool OneIn(int times) { return Between(1, times) == 1; }
    engine::Point Within(engine::Rect area);
    engine::Point Anywhere();

    void Pause(int mostFrames) { game_.Wait(Between(1, mostFrames)); }
    void Tap(engine::Point place) { Hold(place, OneIn(8) ? Between(1, 12) : 0); }
    void Hold(engine::Point place, int frames);
    void Drag(engine::Point from, engine::Point to);
    // The back key, or a moment in the background, while a finger is down.
    void Fumble(engine::Point place);

private:
    desktop::DrivenGame& game_;
    std::mt19937_64 dice_;
};

}  // namespace drive
