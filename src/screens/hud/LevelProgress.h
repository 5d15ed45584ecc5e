#pragma once

namespace slots {

// How far an amount of experience is on the way from one level to the next.
struct LevelProgress {
    // Past the end of the table, the top level counts as complete. Throws `TVEJson::JsonError`
    // when the game content has no levels.
    static LevelProgress For(int xp);

    int level = 0;
    int percent = 0;
    float fraction = 0;
};

}  // namespace slots
