#pragma once

#include <deque>

#include "popups/kit/Picture.h"

namespace slots {

// An older way of marking a win, from the sheet "common": a pulsing ring and a line in pieces.
// Every frame is placed by its canvas.
// Dormant: the game builds none today; win lines are drawn by `LineAnimation`; an older pay-table
// page would use it.
class LineAndCircle : public engine::Object {
public:
    // Line n has n pieces.
    explicit LineAndCircle(int number);

    void DisplayLine();
    void DisplayLineAndCircle();

private:
    Picture ring_;
    std::deque<Picture> pieces_;
};

}  // namespace slots
