#pragma once

#include <cstdint>
#include <string>

#include "popups/celebrations/CelebrationPopUp.h"
#include "popups/kit/FallingField.h"

namespace slots {

// Cheers a purchase with the new balance, and may offer a special deal on top. It credits nothing,
// and each of its buttons removes it.
// Dormant: the game builds none today; a completed coin purchase would raise it; no coins can be
// bought.
class PurchaseConfirmationPopUp : public CelebrationPopUp {
public:
    // Back to Game gives `kClose`, and so does Buy Now for a product that is none of the packs.
    enum Result { kClose = 0, kBuyPack1 = 4, kBuyPack2, kBuyPack3, kBuyPack4 };

    PurchaseConfirmationPopUp(const std::string& productId, std::string title,
                              const std::string& currency, bool specialDeal,
                              const std::string& price, int64_t coins);

    void SetPurchasedCoins(int coins) { coinsText_ = GainText(coins); }
    const std::string& coinsText() const { return coinsText_; }

    void LoadContent() override;
    void Update() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override { return DismissOnButton(x, y); }

private:
    static constexpr size_t kCoinCount = 20;

    void DrawBalance();
    void DrawDeal();

    bool specialDeal_;
    Result buyResult_;
    std::string dealTitle_;
    std::string dealPrice_;
    std::string coinsText_;

    Font title_{"borisblack_70", kRed};
    Font dealHeading_{kTitleFont, kRed};
    Font body_{kBodyFont, kBrown};
    Font balance_{"impressBT_80", kBlue};
    Font captions_{kCaptionFont};
    Picture dark_;
    Picture bubble_;
    Picture stars_;
    Picture lady_;
    FallingField coins_{FallingField::Coins(5), kCoinCount};
    FallingField confetti_{FallingField::Confetti(), kConfettiCount};
};

}  // namespace slots
