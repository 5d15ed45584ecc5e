/*
 * Builds the settings dialog as a column of rows and turns each released button into one action.
 * The constructor reads the stored state, LoadContent lays out the controls and then dresses the
 * two switches, and Draw takes the height of each label from the control in its row. A release
 * goes through Act, whose toggles save the new state and then redraw their switch. The login row
 * exists for guests alone, so code that touches kLogin depends on isGuest_.
 */
#include "screens/options/OptionScreen.h"

#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/screen/DimWindow.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/HourlyBonus.h"
#include "gamedata/profile/UserData.h"
#include "popups/login/SocialActions.h"
#include "screens/options/SoundSetting.h"
#include "screens/statistics/StatsScreen.h"

namespace slots {
namespace {

using tolvane::Misc;

// A switch's frames are named for what a tap does, and have no pressed look.
const ButtonFrames kSwitchedOn{"popups/off_button", "popups/off_button"};
const ButtonFrames kSwitchedOff{"popups/on_button", "popups/on_button"};

constexpr float kUnsupportedAlpha = 0.6f;
constexpr float kLabelColumn = -170;
constexpr Offset kSmallCaptionNudge{0, 1};
constexpr Offset kLargeCaptionNudge{0, 2};

}  // namespace

// Notifications count as on until the player has stored a choice. The guest state is read once and
// stays fixed while the dialog is open, which keeps the layout and the drawing in agreement.
OptionScreen::OptionScreen()
    : notificationsOn_(Misc().GetBoolean(stored_key::kNotificationEnabled, true)),
      soundOn_(IsSoundOn()),
      isGuest_(!GameUtil::GetInstance()->IsFBLogin()) {}

void OptionScreen::LoadContent() {
    // The panel comes first because the controls are placed relative to it.
    panel_.Show(kLargePanel);
    backdrop_.Show("options/refBG");
    divider_.Show("popups/Line");
    AddControls();
    // Must follow AddControls, which creates both switches with the "on" look whatever the real
    // state.
    ShowSwitch(kNotifications, notificationsOn_);
    ShowSwitch(kSound, soundOn_);
    PlaySoundEffect(kPopUpSound);
}

void OptionScreen::AddControls() {
    controls_.Add(kClose, kCloseButton, panel_.At(180, 133)).SoundOnRelease(kCloseSound);

    // Each row is as high as a switch.
    PushButton& notifications = controls_.Add(kNotifications, kSwitchedOn);
    // The notification switch is added first, without a place, because its height sets the row
    // spacing. With a height of 30 the rows stand at 80, 50, 20, -9, -39, -69 and, for a guest,
    // -99.
    const float rowHeight = notifications.GetHeight();
    float y = 80;
    controls_.Add(kStats, kGreenButton, panel_.At(120, y))
        .Caption(largeCaptions_, "My Stats", kLargeCaptionNudge);
    y -= rowHeight;
    notifications.SetCenter(panel_.At(132, y));
    y -= rowHeight;
    controls_.Add(kSound, kSwitchedOn, panel_.At(132, y));
    // This step is one unit shorter than the others, which lifts the rows from here down by one.
    y -= rowHeight - 1;
    // Text and Mail share a row, so y does not change between them.
    AddComposer(kText, panel_.At(60, y), textCaption_, "Text", composers_.IsMessagingSupported());
    AddComposer(kMail, panel_.At(132, y), mailCaption_, "Mail", composers_.IsEmailingSupported());
    y -= rowHeight;
    controls_.Add(kRate, kSmallGreenButton, panel_.At(132, y))
        .Caption(smallCaptions_, "Rate", kSmallCaptionNudge);
    y -= rowHeight;
    controls_.Add(kSupport, kGreenButton, panel_.At(120, y))
        .Caption(largeCaptions_, "Support", kLargeCaptionNudge);

    // Past this point kLogin is created. Draw makes the same test before it labels that row.
    if (!isGuest_) return;
    y -= rowHeight;
    const PushButton& login = controls_.Add(kLogin, kGreenButton, panel_.At(120, y));
    socialIcon_.Show("popups/fbIcon", login.At(-27, 2));
    CaptionLogin("Log In");
}

// An unsupported composer stays visible but disabled and faded. The alpha is set on the font
// itself, so each composer needs a font of its own; a shared one would fade other captions too.
void OptionScreen::AddComposer(Control control, Point centre, Font& font, const char* caption,
                               bool supported) {
    PushButton& button = controls_.Add(control, kSmallGreenButton, centre);
    button.Caption(font, caption, kSmallCaptionNudge);
    if (supported) return;
    button.SetEnabled(false);
    button.SetAlpha(kUnsupportedAlpha);
    font.setAlpha(kUnsupportedAlpha);
}

// Changes the look of a switch that already has its place. The caption moves to the side that
// suits the state: 20 to the left for "On", 15 to the right for "Off".
void OptionScreen::ShowSwitch(Control control, bool on) {
    PushButton& toggle = controls_[control];
    toggle.SetFlipHorizontal(true);
    if (on) {
        toggle.Show(kSwitchedOn).Caption(smallCaptions_, "On", {-20, 0});
    } else {
        toggle.Show(kSwitchedOff).Caption(smallCaptions_, "Off", {15, 0});
    }
}

void OptionScreen::CaptionLogin(const char* caption) {
    controls_[kLogin].Caption(largeCaptions_, caption, {5, 2});
}

void OptionScreen::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    panel_.Draw();
    backdrop_.Draw();
    divider_.Draw();
    controls_.Draw();

    DrawLabel(kNotifications, "Allow Notifications");
    DrawLabel(kSound, "Sound");
    DrawLabel(kMail, "Send app to friend");
    DrawLabel(kRate, "Rate game");
    DrawLabel(kSupport, "Customer Support");
    if (isGuest_) {
        DrawLabel(kLogin, "Facebook");
        socialIcon_.Draw();
    }
    title_.DrawCentred(panel_.At(0, 100), "Options");
}

// Labels start in one column, 170 left of the panel's centre, and sit half a line below the
// control's centre so that the text is centred on it.
void OptionScreen::DrawLabel(Control row, const char* label) {
    labels_.DrawLeft(
        {panel_.GetCenterX() + kLabelColumn, controls_[row].GetCenterY() - labels_.HalfLine()},
        label);
}

void OptionScreen::HandleTouchEndAtX(int x, int y) {
    const int released = controls_.Release(x, y);
    // A release that hits no button gives kNone, which is not a Control and must not reach the
    // cast.
    if (released != ButtonGroup::kNone) Act(static_cast<Control>(released));
}

void OptionScreen::Act(Control control) {
    switch (control) {
        case kClose: return ExitScreen();
        case kNotifications: return ToggleNotifications();
        case kSound: return ToggleSound();
        case kText: return composers_.ShowMessageUI();
        case kMail: return composers_.ShowEmailUI();
        case kRate: return Misc().OpenURL(settings::kStorePageUrl);
        case kLogin: return LogIn();
        case kStats: return OpenStatistics();
        case kSupport: return OpenSupport();
    }
}

void OptionScreen::ToggleNotifications() {
    notificationsOn_ = !notificationsOn_;
    Misc().SaveBoolean(stored_key::kNotificationEnabled, notificationsOn_);
    if (notificationsOn_) {
        // Switching back on schedules the hourly bonus reminder for the time that is still left.
        hourly_bonus::RemindIn(hourly_bonus::SecondsLeft());
    } else {
        // Cancels all local notifications, not just the hourly reminder.
        Misc().CancelAllLocalNotification();
    }
    ShowSwitch(kNotifications, notificationsOn_);
}

void OptionScreen::ToggleSound() {
    soundOn_ = !soundOn_;
    SetSoundOn(soundOn_);
    ShowSwitch(kSound, soundOn_);
}

void OptionScreen::LogIn() {
    CaptionLogin("Log Off");
    LogInWithSocialNetwork();
}

void OptionScreen::OpenStatistics() {
    // The statistics screen is shown before this one exits.
    engine::MakeRef<StatsScreen>()->ShowStats(Player().GetUserIndex());
    ExitScreen();
}

void OptionScreen::OpenSupport() {
    Misc().ShowSupportWebView();
    ExitScreen();
}

}  // namespace slots
