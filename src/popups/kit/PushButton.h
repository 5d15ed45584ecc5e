#pragma once

#include <string>

#include "popups/kit/Font.h"
#include "popups/kit/Picture.h"

namespace slots {

struct ButtonFrames {
    std::string normal;
    std::string pressed;
};

inline const ButtonFrames kGreenButton{"popups/greenButton", "popups/greenButtonTouch"};
inline const ButtonFrames kSmallGreenButton{"popups/greenButtonSmall",
                                            "popups/greenButtonSmallTouch"};
inline const ButtonFrames kLongGreenButton{"popups/greenBtnLong", "popups/greenBtnLongTouch"};
inline const ButtonFrames kBlueButton{"popups/blueButton", "popups/blueButtonTouch"};
inline const ButtonFrames kCloseButton{"popups/closeButton", "popups/closeButtonGlow"};

// A picture that is pressed by a touch inside it, let go of when the finger slides off, and acts
// only when it is released while still pressed.
class PushButton : public Picture {
public:
    // The first shows the frames wherever the button is; the second also centres it.
    PushButton& Show(ButtonFrames frames);
    PushButton& Show(ButtonFrames frames, Point centre);
    // The font must outlive the button.
    PushButton& Caption(Font& font, std::string text, Offset nudge = {});
    PushButton& SoundOnPress(std::string sound);
    PushButton& SoundOnRelease(std::string sound);

    // Whether the touch pressed it, whether it is still pressed, and whether it acts.
    bool Press(int x, int y);
    bool Move(int x, int y);
    bool Release(int x, int y);

    bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed);
    // A disabled button looks the same, but takes no press.
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    void Draw() override;

private:
    ButtonFrames frames_;
    bool pressed_ = false;
    bool enabled_ = true;
    Font* font_ = nullptr;
    std::string caption_;
    Offset captionNudge_;
    std::string pressSound_;
    std::string releaseSound_;
};

}  // namespace slots
