#pragma once

#include "popups/intros/IntroPopUp.h"

namespace slots {

// Announces a round of free spins. BEGIN works from the start, even before it can be seen. The
// machine removes it.
class FreeSpinPopUp : public IntroPopUp {
public:
    enum Result { kBegin };

    FreeSpinPopUp(int freeSpinCount, bool showCount);

    void LoadContent() override;
    void Draw() override;

private:
    void FadeInButton();

    int freeSpinCount_;
    bool showCount_;
    float buttonAlpha_ = 0;
    Font caption_{"impressBT_36", kWhite, 2.5f};
    Font count_{"impressBT_80_gold", kWhite, 1};
};

}  // namespace slots
