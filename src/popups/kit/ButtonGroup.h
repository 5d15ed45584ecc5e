#pragma once

#include <deque>
#include <vector>

#include "popups/kit/PushButton.h"

namespace slots {

// The buttons of one popup or screen, each known by the result that it gives. They are tested and
// drawn in the order in which they were added.
class ButtonGroup {
public:
    // The same as a popup's "no button".
    static constexpr int kNone = -1;

    PushButton& Add(int result, ButtonFrames frames, Point centre);
    // For frames that their canvas places.
    PushButton& Add(int result, ButtonFrames frames);
    void Clear() { buttons_.clear(); }
    // Of a result that has been added.
    PushButton& operator[](int result);
    std::vector<int> Results() const;

    // Otherwise a press stops at the first button that it hits.
    void LetOnePressHitSeveral() { pressHitsSeveral_ = true; }

    // These two return the result of the first button that was pressed, or that acts.
    int Press(int x, int y);
    int Release(int x, int y);
    void Move(int x, int y);

    void Draw();

private:
    struct Entry {
        int result = kNone;
        PushButton button;
    };

    std::deque<Entry> buttons_;
    bool pressHitsSeveral_ = false;
};

}  // namespace slots
