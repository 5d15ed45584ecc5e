/*
 * Celebrates a purchase in one of two layouts, chosen by specialDeal_: a deal with Buy Now, or
 * good wishes with Back to Game. The constructor prepares the texts and the Buy Now result.
 * LoadContent picks the button and Draw the text by the same flag, so a change to one branch needs
 * a look at the other.
 */
#include "popups/offers/PurchaseConfirmationPopUp.h"

#include <string_view>
#include <utility>

#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

using Result = PurchaseConfirmationPopUp::Result;

// A key may stand anywhere in the product id: "coins_pack3" gives kBuyPack3, which is 6. Keys are
// tried in this order, so a new "pack10" would have to stand before "pack1", which it contains.
constexpr std::pair<std::string_view, Result> kPacks[] = {{"pack1", Result::kBuyPack1},
                                                          {"pack2", Result::kBuyPack2},
                                                          {"pack3", Result::kBuyPack3},
                                                          {"pack4", Result::kBuyPack4}};

constexpr float kTextColumn = 65;

Result BuyResultOf(const std::string& productId) {
    for (const auto& [pack, result] : kPacks) {
        if (productId.find(pack) != std::string::npos) return result;
    }
    return Result::kClose;
}

// "2M" rather than "2.0M".
std::string ShortAmount(int64_t coins) {
    constexpr std::string_view kNoTenths = ".0";
    std::string text = GameUtil::NumberFormatter(coins);
    // A text without ".0", such as "2.5M", is returned as it is.
    if (const size_t at = text.find(kNoTenths); at != std::string::npos) {
        text.erase(at, kNoTenths.size());
    }
    return text;
}

}  // namespace

// Currency "USD" and price "4.99" make the line "Just USD 4.99". Both deal lines are stored even
// without a special deal, but only DrawDeal shows them.
PurchaseConfirmationPopUp::PurchaseConfirmationPopUp(const std::string& productId,
                                                     std::string title, const std::string& currency,
                                                     bool specialDeal, const std::string& price,
                                                     int64_t coins)
    : CelebrationPopUp(kPurchaseConfirmationPopUp,
                       {"popups", "common", "characters", "coinsAdded"}),
      specialDeal_(specialDeal),
      buyResult_(BuyResultOf(productId)),
      dealTitle_(std::move(title)),
      dealPrice_("Just " + currency + " " + price),
      coinsText_(ShortAmount(coins)) {}

void PurchaseConfirmationPopUp::LoadContent() {
    panel_.Show(kLargePanel);
    dark_.Show("common/winAnim/dark", panel_.GetCenter());
    // Enlarged 4.5 times about its centre and given an alpha of 0.1, this picture serves as the
    // backdrop, as Draw asks for no overlay.
    dark_.SetScaleFromCenter(4.5f);
    dark_.SetAlpha(0.1f);
    bubble_.Show("CoinsAdded/bubble");
    stars_.Show("CoinsAdded/stars");
    lady_.Show("characters/lady/ladyRight", panel_.At(-120, -25));

    buttons_.Add(kClose, kCloseButton, panel_.At(180, 133));
    if (specialDeal_) {
        // This button sits lower than Back to Game, at -106 rather than -85, to leave room for the
        // deal's last line at -80.
        buttons_.Add(buyResult_, kGreenButton, panel_.At(kTextColumn, -106))
            .Caption(captions_, "Buy Now", {0, 2});
    } else {
        buttons_.Add(kClose, kLongGreenButton, panel_.At(kTextColumn, -85))
            .Caption(captions_, "Back to Game", {0, 2});
    }
    PlayTune("slotsWin.wav");
}

void PurchaseConfirmationPopUp::Update() {
    coins_.Update();
    confetti_.Update();
}

// Drawn from back to front: the coins and confetti fall behind the panel, and the buttons come
// last.
void PurchaseConfirmationPopUp::Draw() {
    dark_.Draw();
    coins_.Draw();
    confetti_.Draw();
    panel_.Draw();
    DrawBalance();
    if (specialDeal_) {
        DrawDeal();
    } else {
        body_.DrawCentred(panel_.At(kTextColumn, -40), "Congrats And Good Luck !");
    }
    buttons_.Draw();
}

void PurchaseConfirmationPopUp::DrawBalance() {
    bubble_.Draw();
    lady_.Draw();
    title_.DrawCentred(panel_.At(0, 96), "Coins Added!");
    body_.DrawCentred(panel_.At(kTextColumn, 58), "Your new balance:");
    // Read anew for each frame, so a balance that changes while the popup is up is shown at once.
    balance_.DrawCentred(panel_.At(kTextColumn, 12),
                         GameUtil::CoinFormatterForHUD(Player().GetTotalCoins()));
}

void PurchaseConfirmationPopUp::DrawDeal() {
    stars_.Draw();
    dealHeading_.DrawCentred(panel_.At(kTextColumn, -36), "Special Deal !");
    body_.DrawCentred(panel_.At(kTextColumn, -60), dealTitle_);
    body_.DrawCentred(panel_.At(kTextColumn, -80), dealPrice_);
}

}  // namespace slots
