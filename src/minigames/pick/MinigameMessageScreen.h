#pragma once

#include <string>

#include "framework/screen/TVEGameScreen.h"
#include "minigames/pick/TextBox.h"

namespace slots {

// A message over the dimmed screen below, until the first touch.
class MinigameMessageScreen : public tolvane::TVEGameScreen {
public:
    explicit MinigameMessageScreen(const std::string& text) : box_(20, text) {}

    void LoadContent() override { box_.Show(kScreenCentre); }
    void Draw() override;
    void HandleTouchAtX(int /*x*/, int /*y*/) override { ExitScreen(); }

    const std::string& text() const { return box_.text(); }

private:
    TextBox box_;
};

}  // namespace slots
