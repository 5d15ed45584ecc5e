/*
 * Lays out the display's pictures, draws the readings it is given and reports which button a
 * release lands on. The pictures are loaded once, in the constructor; Draw then only resizes the
 * experience bar and writes the texts. The pressed state lives in the push buttons, to which
 * Press, Move and Release pass the touch.
 */
#include "screens/hud/HUDBar.h"

#include <string>

#include "framework/screen/EngineUtils.h"
#include "gamedata/GameUtil.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"

namespace slots {
namespace {

// Indexed by the value of HUDButton, so both must keep the same order.
constexpr std::array kButtonFrames{"hud/settings_button", "hud/home_button", "hud/buy_button",
                                   "hud/achievements", "hud/bonus_button"};
constexpr char kDisabledHome[] = "hud/home_button_disable";
constexpr Color kOverlayTint{0.7f, 0.7f, 0.7f};
constexpr float kFullBarWidth = 84;
constexpr float kPercentX = 310;

ButtonFrames FramesOf(HUDButton button) {
    // A std::string, so that the suffix can be appended: "hud/buy_button" gives
    // "hud/buy_button_glow" as its second frame.
    const std::string normal = kButtonFrames[static_cast<size_t>(button)];
    return {normal, normal + "_glow"};
}

}  // namespace

tolvane::ArtAhead HUDBar::OpenedArt() {
    tolvane::ArtAhead art(MiniGame_ScratchGame::ArtNames());
    art.Add("statscreen");
    art.Add("optionScreen");
    return art;
}

HUDBar::HUDBar() {
    const auto& screen = *tolvane::EngineUtils::GetInstance();
    background_.Show("hud/hud_bg");
    // Every frame has the background's canvas, and its own place in it.
    const Point centre{screen.logicalWidth / 2.f,
                       screen.logicalHeight - background_.GetHeight() / 2};
    // The centre lies half the background's height below the top: on a screen 320 high, a
    // background of 40 is centred at 300 and its upper edge meets 320.
    background_.SetCenter(centre);
    overlay_.Show("hud/earn_more", centre);
    overlay_.SetColor(kOverlayTint);
    experienceBar_.Show("hud/progressbar", centre);
    star_.Show("hud/star", centre);
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i].Show(FramesOf(HUDButton(i)), centre);
}

void HUDBar::Draw(const Readings& readings) {
    background_.Draw();
    for (PushButton& button : buttons_) button.Draw();
    overlay_.Draw();

    engine::Rect filled = experienceBar_.GetRect();
    // Computed from the full width, not the current one, so repeated frames do not shrink it: a
    // fill of 0.5 gives 42 each time.
    filled.width = readings.barFill * kFullBarWidth;
    experienceBar_.SetRect(filled);
    experienceBar_.Draw();
    star_.Draw();

    small_.DrawCentred({overlay_.GetCenterX() + 30, kCoinPoint.y + 5},
                       std::to_string(readings.level));
    large_.DrawCentred({kPercentX, kCoinPoint.y}, std::to_string(readings.percent) + "%");
    large_.DrawLeft(kCoinPoint + Offset{-55, 0}, GameUtil::CoinFormatterForHUD(readings.coins));
}

void HUDBar::EnableHome(bool enabled) {
    // HUD calls this at every access to the bar; without the early return a held home button would
    // be let go each time.
    if (enabled == homeEnabled_) return;
    homeEnabled_ = enabled;
    PushButton& home = (*this)[HUDButton::Home];
    home.SetPressed(false);
    // Disabled, both frames are the same picture, so the button has no glow to show.
    home.Show(enabled ? FramesOf(HUDButton::Home) : ButtonFrames{kDisabledHome, kDisabledHome});
}

void HUDBar::Press(int x, int y) {
    for (PushButton& button : buttons_) {
        const bool enabled = homeEnabled_ || &button != &(*this)[HUDButton::Home];
        // The first button to accept the press ends the search, so one touch holds one button at
        // most.
        if (enabled && button.Press(x, y)) return;
    }
}

void HUDBar::Move(int x, int y) {
    for (PushButton& button : buttons_) button.Move(x, y);
}

std::optional<HUDButton> HUDBar::Release(int x, int y) {
    std::optional<HUDButton> released;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // The loop does not stop at a hit, because each button has to hear of the release.
        if (buttons_[i].Release(x, y)) released = HUDButton(i);
    }
    return released;
}

void HUDBar::LetGo() {
    for (PushButton& button : buttons_) button.SetPressed(false);
}

}  // namespace slots
