#pragma once

#include <array>

#include "framework/display/ArtAhead.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Tweens.h"
#include "minigames/pick/PickEmitter.h"
#include "minigames/pick/TextBox.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"

namespace slots {

// The treasure behind the last level: a ruby grows, its worth is shown, and the result popup
// follows. The coins have been paid already. It cannot be skipped.
class Minigame_FinalScene : public tolvane::TVEGameScreen {
public:
    static constexpr std::array kSheets{"MgFinalScene", "MGChapter1Level1"};
    static constexpr const char* kBackdrop = "MgFinalSceneBg";

    explicit Minigame_FinalScene(int amount);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;

    const std::string& amountText() const { return amount_.text(); }

private:
    void updateScaleTween(double scale);
    void TweenComplete() { amountShown_ = true; }

    Sheets sheets_{kSheets[0], kSheets[1]};
    tolvane::ArtAhead resultArt_{SwashbucklingResultPopUp::ArtNames()};
    Picture box_;
    PickEmitter stars_{"starEmitter", kScreenCentre};
    Picture ruby_;
    TextBox amount_;
    Picture coin_;

    bool amountShown_ = false;
    int framesShown_ = 0;
    tolvane::Tweens tweens_;
};

}  // namespace slots
