#pragma once

namespace slots {

// How far an amount of experience is on the way from one level to the next.
struct LevelProgress {
    // The top level has no next one and counts as complete.
    static LevelProgress For(int xp);

    int level = 0;
    int percent = 0;
    float fraction = 0;
};

}  // namespace slots
