#pragma once

#include <cstdint>

#include "framework/text/TVETTFLabel.h"

namespace slots {

// The amount at stake in double or nothing. It counts up to a win, and drops to a loss at once.
class StakeLabel : public tolvane::TVETTFLabel {
public:
    explicit StakeLabel(int64_t stake);

    // Once a frame.
    void Follow(int64_t stake);

private:
    void Show(int64_t coins);

    int64_t shown_ = 0;
    // Coins a frame; 0 while no count runs.
    int64_t step_ = 0;
};

// The typeface of the card table's labels.
inline constexpr char kTableFont[] = "Aachen BT";
inline constexpr float kTableFontSize = 13;

}  // namespace slots
