#pragma once

#include <optional>

#include "framework/screen/PopUpDelegator.h"
#include "framework/screen/TVEGameScreen.h"
#include "minigames/pick/PickEmitter.h"
#include "minigames/pick/Snowfall.h"
#include "popups/kit/Sheets.h"

namespace slots {

// The map of a chapter, another way into the round than the intro: a tap on the pirate opens the
// level at which he stands. It waits under the levels, and leaves after the result popup.
// Dormant: the game builds none today; the round goes from its intro straight to a level; a chapter
// map between levels would push it.
class Minigame_World1 : public tolvane::TVEGameScreen, public tolvane::PopUpDelegator {
public:
    explicit Minigame_World1(int bet);

    void LoadContent() override;
    void UnloadContent() override { StopBackgroundMusic(); }
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void PopUpCallback(int popUpID, int result) override;

    // Where the pirate has his feet.
    Point Destination() const;

private:
    void AnswerResult(int result);
    void AnswerSocialLogin(int result);
    void Leave();

    int chapter_;
    int level_;
    bool messageDue_;
    Sheets sheets_{"MinigameWorld1"};
    Picture background_;
    PickEmitter sparkles_{"MinigameLevelDestin", Destination()};
    Picture pirate_;
    std::optional<Snowfall> fireflies_;
    tolvane::PopUpDelegator* previousDelegator_ = nullptr;
};

}  // namespace slots
