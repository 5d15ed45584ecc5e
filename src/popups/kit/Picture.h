#pragma once

#include <string_view>

#include "framework/display/TVEBasicObject.h"
#include "popups/kit/Look.h"

namespace slots {

// A display object that is set up in one line.
class Picture : public tolvane::TVEBasicObject {
public:
    void Show(std::string_view frame, Point centre) {
        LoadFrameWithName(frame);
        SetCenter(centre);
    }
    // For a frame that stays at (0, 0), because its place in its canvas is its place on screen.
    void Show(std::string_view frame) { LoadFrameWithName(frame); }

    void Play(std::string_view animation, float speed, Point centre) {
        PlayAnimationWithName(animation, speed);
        SetCenter(centre);
    }
    // Stays on its last frame.
    void PlayOnce(std::string_view animation, float speed, Point centre) {
        PlayAnimationWithName(animation, speed, /*loopLimit=*/0);
        SetCenter(centre);
    }

    // The point that lies so far from the centre.
    Point At(float dx, float dy) const { return GetCenter() + Offset{dx, dy}; }
    // The middle of what is drawn, which may lie anywhere in the frame's canvas.
    Point VisibleCentre() const {
        return GetPosition() + Offset{GetOffsetX() + GetDrawRectWidth() / 2,
                                      GetOffsetY() + GetDrawRectHeight() / 2};
    }
};

}  // namespace slots
