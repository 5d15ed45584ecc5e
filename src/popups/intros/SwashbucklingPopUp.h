#pragma once

#include "popups/intros/IntroPopUp.h"

namespace slots {

// Announces the bonus round, then fades in a panel that says what it is about. The machine removes
// it.
class SwashbucklingPopUp : public IntroPopUp {
public:
    enum Result { kReady };

    SwashbucklingPopUp();

    void LoadContent() override;
    void Update() override;
    void Draw() override;
    void HandleTouchAt(int x, int y) override;

private:
    void setPopupAlpha(float alpha);
    void DrawPhrase(float dx, Color color, std::string_view text);

    Picture shade_;
    Picture cave_;
    float panelAlpha_ = 0;
    Font caption_{kCaptionFont, kWhite, 0.45f};
    Font body_{kBodyFont, kBrown, 0.4f};
    Font title_{kTitleFont, kRed};
};

}  // namespace slots
