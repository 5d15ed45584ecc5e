#pragma once

#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/Picture.h"

namespace slots {

// The lobby's backdrop under the heads-up display, with nothing on it.
// Dormant: the game builds none today; a daily event reached from the lobby would push it.
class DailyBrimhaulScreen : public tolvane::TVEGameScreen {
public:
    TextureNames GetTextureNames() override { return WithSheets({"lobby"}); }
    void LoadContent() override;
    void UnloadContent() override { StopBackgroundMusic(); }
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;

private:
    Picture background_;
};

}  // namespace slots
