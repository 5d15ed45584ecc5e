#pragma once

#include "bridge/MessageUIAdapter.h"
#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/ButtonGroup.h"
#include "popups/kit/Sheets.h"

namespace slots {

// The settings dialog, pushed over the lobby or a machine: the reminder and sound switches, and
// the ways to invite a friend, rate the game, log in, and reach the statistics and support.
class OptionScreen : public tolvane::TVEGameScreen {
public:
    OptionScreen();

    void LoadContent() override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override { controls_.Press(x, y); }
    void HandleTouchMoveAtX(int x, int y) override { controls_.Move(x, y); }
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { ExitScreen(); }

private:
    enum Control { kClose, kNotifications, kSound, kText, kMail, kRate, kLogin, kStats, kSupport };

    void AddControls();
    void AddComposer(Control control, Point centre, Font& font, const char* caption,
                     bool supported);
    void ShowSwitch(Control control, bool on);
    void CaptionLogin(const char* caption);
    void DrawLabel(Control row, const char* label);

    void Act(Control control);
    void ToggleNotifications();
    void ToggleSound();
    void LogIn();
    void OpenStatistics();
    void OpenSupport();

    bool notificationsOn_;
    bool soundOn_;
    const bool isGuest_;
    tolvane::MessageUIAdapter composers_;

    Sheets sheets_{"popups", "optionScreen"};
    Font title_{"borisblack_70", kRed, 1};
    Font labels_{"impressBT_36", kBrown, 0.5f, "impressBT_36_normal_0"};
    Font smallCaptions_{"impressBT_36", kWhite, 0.5f};
    Font largeCaptions_{kCaptionFont, kWhite, 0.5f};
    // These two fade with their buttons.
    Font textCaption_{"impressBT_36", kWhite, 0.5f, "impressBT_36_normal_0"};
    Font mailCaption_{"impressBT_36", kWhite, 0.5f};

    Picture panel_;
    Picture backdrop_;
    Picture divider_;
    Picture socialIcon_;
    ButtonGroup controls_;
};

}  // namespace slots
