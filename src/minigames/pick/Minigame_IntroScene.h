#pragma once

#include <optional>

#include "framework/display/ArtAhead.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Tweens.h"
#include "minigames/pick/Snowfall.h"
#include "popups/kit/Sheets.h"

namespace slots {

// Opens a bonus round: three captions zoom out over falling snow, then the first level takes over.
// A tap skips them.
class Minigame_IntroScene : public tolvane::TVEGameScreen {
public:
    explicit Minigame_IntroScene(int bet);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int /*x*/, int /*y*/) override { tapped_ = true; }
    void HandleTouchEndAtX(int x, int y) override;

private:
    void ShowCaption();
    void updateScaleTween(double scale) { caption_.SetScaleFromCenter(scale); }
    void TweenComplete();
    void CloseIntro();

    int bet_;
    Sheets sheets_{"MGIntroScene"};
    tolvane::ArtAhead firstLevel_;
    std::optional<Snowfall> snow_;
    Picture caption_;
    size_t captionIndex_ = 0;
    // So that the end of the touch that opened the intro does not close it.
    bool tapped_ = false;
    tolvane::Tweens tweens_;
};

}  // namespace slots
