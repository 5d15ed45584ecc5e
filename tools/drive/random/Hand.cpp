#include "drive/random/Hand.h"

#include <cmath>

namespace drive {

using engine::Point;

Point Hand::Within(engine::Rect area) {
    return {area.x + Between(0, static_cast<int>(area.width)),
            area.y + Between(0, static_cast<int>(area.height))};
}

// A wide window shows a little more than the design's width.
Point Hand::Anywhere() { return Within({-20, 0, 520, 319}); }

void Hand::Hold(Point place, int frames) {
    game_.Press(place);
    game_.Wait(frames);
    game_.Release(place);
}

void Hand::Drag(Point from, Point to) {
    const int frames = Between(2, 12);
    game_.Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        const float done = static_cast<float>(frame) / frames;
        game_.Move({std::lerp(from.x, to.x, done), std::lerp(from.y, to.y, done)});
    }
    game_.Release(to);
}

void Hand::Fumble(Point place) {
    game_.Press(place);
    OneIn(4) ? game_.Away(1) : game_.Back();
    game_.Wait(Between(0, 40));
    game_.Release(place);
}

}  // namespace drive
