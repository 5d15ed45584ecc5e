#pragma once

#include <string>

#include "minigames/pick/PickLabel.h"
#include "popups/kit/Picture.h"
#include "popups/kit/Sheets.h"

namespace slots {

// A text on a twinkling plaque as wide as the screen.
class TextBox {
public:
    TextBox(float fontSize, const std::string& text)
        : label_(fontSize, {kScreenSize.width - 20, 80}, text) {}

    // The plaque and its text lie a little above this point.
    void Show(Point at) {
        frame_.Show("TextBox/frame", at);
        star_.Play("TextBox/star", 0.2f, at);
        label_.SetCenter(at + Offset{0, 20});
    }

    void Draw() {
        frame_.Draw();
        star_.Draw();
        label_.Draw();
    }

    const std::string& text() const { return label_.getText(); }

private:
    Sheets sheets_{"MinigameMessageScreen"};
    Picture frame_;
    Picture star_;
    PickLabel label_;
};

}  // namespace slots
