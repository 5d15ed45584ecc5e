#pragma once

#include "popups/kit/PopUp.h"

namespace slots {

// Offers coins for watching a video. Either button removes it; it starts no video and reports
// nothing.
// Dormant: the game builds none today; a video offer after a bonus would raise it.
class SponsorPayVideoPopUp : public PopUp {
public:
    enum Mode : int { kBonusCollected = 1, kSpecialOffer = 2 };
    enum Button { kWatch, kClose };

    explicit SponsorPayVideoPopUp(int mode)
        : PopUp(kSponsorPayVideoPopUp, {"popups", "characters"}), mode_(mode) {}

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

private:
    void DrawOffer(const char* title, const char* opening,
                   std::initializer_list<const char*> condition);

    int mode_;
    Font title_{"borisblack_70", kBrown, 2};
    Font highlight_{"yikes_40", kBrown};
    Font body_{kBodyFont, kBrown};
    Font captions_{"impressBT_50"};
    Picture pirate_;
    Picture coins_;
};

}  // namespace slots
