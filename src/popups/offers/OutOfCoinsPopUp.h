#pragma once

#include <optional>
#include <string>

#include "popups/kit/PopUp.h"

namespace slots {

// Offers a coin pack to a player who cannot pay the bet. Whoever raised it removes it.
// Dormant: the game builds none today; a coin store would; the machine pushes `OutOfCoinsScreen`
// instead.
class OutOfCoinsPopUp : public PopUp {
public:
    // Buy Now and Coin Store both ask to buy.
    enum Result { kClose, kBuy };

    struct Offer {
        std::string coins;
        std::string price;
    };

    OutOfCoinsPopUp() : PopUp(kOutOfCoinsPopUp, {"OutOfCoins", "popups", "characters"}) {}

    // The lines about the pack on offer; nothing when the game content lacks that pack.
    static std::optional<Offer> FindOffer();

    void LoadContent() override;
    void Draw() override;

private:
    void DrawOffer(const Offer& offer);

    std::optional<Offer> offer_;
    Font title_{"yikes_40", kBrown};
    Font offerText_{"impressBT_15"};
    Font body_{"impressBT_15", kBlack};
    Font captions_{kCaptionFont};
    Picture interface_;
    Picture pirate_;
    Picture sign_;
};

}  // namespace slots
