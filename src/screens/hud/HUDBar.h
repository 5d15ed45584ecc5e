#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/display/ArtAhead.h"
#include "popups/kit/PushButton.h"
#include "popups/kit/Sheets.h"

namespace slots {

// In the order in which a touch tries them.
enum class HUDButton { Settings, Home, Buy, Achievements, Bonus };

// The pictures, lettering and buttons of the heads-up display.
class HUDBar {
public:
    // The coin counter's place; the lettering stands on its y.
    static constexpr Point kCoinPoint{116, 295};
    static constexpr char kSheet[] = "hud";

    struct Readings {
        int level;
        int percent;
        float barFill;  // From 0 to 1.
        int64_t coins;
    };

    HUDBar();

    void Draw(const Readings& readings);
    void EnableHome(bool enabled);

    void Press(int x, int y);
    void Move(int x, int y);
    std::optional<HUDButton> Release(int x, int y);
    void LetGo();

    PushButton& operator[](HUDButton button) { return buttons_[static_cast<size_t>(button)]; }

private:
    static tolvane::ArtAhead OpenedArt();

    Sheets sheets_{kSheet};
    // What the buttons open: the scratch card, the statistics and the options.
    tolvane::ArtAhead opened_ = OpenedArt();
    Picture background_;
    Picture overlay_;
    Picture experienceBar_;
    Picture star_;
    std::array<PushButton, 5> buttons_;
    Font large_{"impressBT_20"};
    Font small_{"impressBT_10_normal", kWhite, 0, "impressBT_10_0_normal"};
    bool homeEnabled_ = true;
};

}  // namespace slots
