/*
 * Offers one fixed coin pack. FindOffer builds two finished lines from the game content,
 * LoadContent keeps them, and Draw adds the sign with them only if they were found, so the panel,
 * its texts and its buttons appear even without an offer.
 */
#include "popups/offers/OutOfCoinsPopUp.h"

#include "engine/core/Text.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/WithContent.h"

namespace slots {
namespace {

// Counted from 0, so this is the ninth entry of both the pack list and the price list.
constexpr size_t kOfferedPack = 8;

}  // namespace

std::optional<OutOfCoinsPopUp::Offer> OutOfCoinsPopUp::FindOffer() {
    std::optional<Offer> offer;
    WithContent("its coin packs", [&](const GameData& content) {
        const auto coins = content.GetInAppCoinPacks();
        const auto prices = content.GetAnalyticsLoggingPrice();
        // Index 8 needs nine entries in each list; if either is shorter, the offer stays empty.
        if (coins.size() <= kOfferedPack || prices.size() <= kOfferedPack) return;
        // The lists are matched by position. A price of "5" becomes "FOR JUST $5.00!".
        offer = Offer{GameUtil::AddCommasInNumber(engine::ToInt64(coins[kOfferedPack])),
                      engine::Format("FOR JUST $%.2f!", engine::ToDouble(prices[kOfferedPack]))};
    });
    return offer;
}

void OutOfCoinsPopUp::LoadContent() {
    offer_ = FindOffer();
    panel_.Show(kLargePanel);
    interface_.Show("OutOfCoins/interface");
    pirate_.Show("characters/pirate/sad", panel_.At(-126, -56));
    sign_.Show("OutOfCoins/offer", panel_.At(52, 41));
    buttons_.Add(kClose, kCloseButton, panel_.At(180, 133)).SoundOnRelease(kCloseSound);
    buttons_.Add(kBuy, kGreenButton, panel_.At(-18, -90)).Caption(captions_, "Buy Now", {0, 2});
    buttons_.Add(kBuy, kGreenButton, panel_.At(122, -90)).Caption(captions_, "Coin Store", {0, 2});
    PlayEffect(kPopUpSound);
}

void OutOfCoinsPopUp::Draw() {
    DrawOverlay();
    panel_.Draw();
    interface_.Draw();
    pirate_.Draw();
    buttons_.Draw();
    title_.DrawRight(panel_.At(40, 111), "UH - OH!");
    title_.DrawRight(panel_.At(145, 93), "YOU DON'T HAVE ENOUGH COINS");
    body_.DrawCentred(panel_.At(52, -17), "Buy a coin pack to instantly");
    body_.DrawCentred(panel_.At(52, -35), "continue playing!");
    if (offer_) DrawOffer(*offer_);
}

void OutOfCoinsPopUp::DrawOffer(const Offer& offer) {
    // The sign goes down first, since both lines are written on it.
    sign_.Draw();
    offerText_.DrawCentred(sign_.At(0, 2), offer.coins);
    offerText_.DrawCentred(sign_.At(0, -16), offer.price);
}

}  // namespace slots
