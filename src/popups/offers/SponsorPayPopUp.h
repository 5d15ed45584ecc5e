#pragma once

#include <string>
#include <utility>

#include "popups/kit/PopUp.h"

namespace slots {

// Tells what the offer wall has paid. It credits nothing, and whoever raised it removes it.
// Dormant: the game builds none today; coins earned on the offer wall would raise it.
class SponsorPayPopUp : public PopUp {
public:
    enum Result { kContinue };

    explicit SponsorPayPopUp(std::string coinsText)
        : PopUp(kSponsorPayPopUp, {"popups"}), coinsText_(std::move(coinsText)) {}

    void LoadContent() override;
    void Draw() override;

private:
    std::string coinsText_;
    Font title_{"yikes_40", kBrown};
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont};
};

}  // namespace slots
