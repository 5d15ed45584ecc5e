/*
 * Runs the offer pop-ups through one table: each is made, shown, tapped and removed, and must then
 * hold no textures and have left the balance alone. Further tests cover presses that begin
 * elsewhere, the choice of the offered pack and the writing of amounts. The table stores makers
 * instead of pop-ups, so that a texture is in use only while its own case runs.
 */
#include <functional>

#include "framework/display/TVETextureCache.h"
#include "gamedata/profile/UserData.h"
#include "popups/offers/EarnFreeCoinsPopUp.h"
#include "popups/offers/OutOfCoinsPopUp.h"
#include "popups/offers/PurchaseConfirmationPopUp.h"
#include "popups/offers/SponsorPayPopUp.h"
#include "popups/offers/SponsorPayVideoPopUp.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using engine::MakeRef;
using Maker = std::function<engine::Ref<PopUp>()>;

// The lambda copies the arguments, and each call makes a new pop-up from them. Text given as a
// plain pointer is copied as a pointer, so pass literals or other text that outlives the maker.
template <typename T, typename... Arguments>
Maker Make(Arguments... arguments) {
    return [=] { return MakeRef<T>(arguments...); };
}

// Only the product and the kind of deal vary between the cases; the coins and price are fixed
// filler.
Maker Purchase(const char* product, bool specialDeal) {
    return Make<PurchaseConfirmationPopUp>(product, "130,000 more coins", "USD", specialDeal,
                                           "4.99", 60000);
}

using OfferPopUpsTest = test::PopUpTest;

TEST_F(OfferPopUpsTest, EachDrawsReportsItsButtonsAndGivesItsTexturesBack) {
    constexpr bool kGoes = true, kStays = false;
    constexpr Point kClose{420, 293}, kBuyNow{305, 54};
    struct Case {
        const char* name;
        Maker make;
        Point button;
        Answer answer;
        // Whether the tap alone takes the pop-up out of the queue, or it waits for its owner to do
        // so.
        bool goes;
    };
    const Case cases[] = {
        {"earn-close", Make<EarnFreeCoinsPopUp>(), {378, 236}, {21, 0}, kGoes},
        {"earn-yes", Make<EarnFreeCoinsPopUp>(), {192, 132}, {21, 1}, kGoes},
        {"broke-close", Make<OutOfCoinsPopUp>(), kClose, {4, 0}, kStays},
        {"broke-buy", Make<OutOfCoinsPopUp>(), {222, 70}, {4, 1}, kStays},
        {"broke-store", Make<OutOfCoinsPopUp>(), {362, 70}, {4, 1}, kStays},
        {"bought-back", Purchase("pack1", false), {305, 75}, {14, 0}, kGoes},
        {"deal-close", Purchase("pack1", true), kClose, {14, 0}, kGoes},
        {"deal-first", Purchase("virod.pack1.deal", true), kBuyNow, {14, 4}, kGoes},
        {"deal-fourth", Purchase("virod.pack4", true), kBuyNow, {14, 7}, kGoes},
        {"deal-unknown", Purchase("virod.chest", true), kBuyNow, {14, 0}, kGoes},
        {"earned", Make<SponsorPayPopUp>("2,500 coins"), {240, 130}, {3, 0}, kStays},
        {"video-watch", Make<SponsorPayVideoPopUp>(1), {315, 75}, {18, -1}, kGoes},
        {"video-close", Make<SponsorPayVideoPopUp>(2), kClose, {18, -1}, kGoes},
    };
    const int64_t balance = Player().GetTotalCoins();
    for (const auto& [name, make, button, answer, goes] : cases) {
        SCOPED_TRACE(name);
        make();  // One that is never shown gives its textures back as well.
        Show(make());
        Shot(name);
        // A press that slides off the button must neither count nor close the pop-up, so the queue
        // still holds one.
        EXPECT_EQ(Slide(button, kCorner), -1);
        ASSERT_EQ(queue.Queue().size(), 1u);

        TapAt(button);
        EXPECT_EQ(answers.back(), answer);
        // Removing succeeds only if the tap left the pop-up there. Either way the queue is empty
        // afterwards, before the textures are counted.
        EXPECT_EQ(queue.removePopUp(), !goes);
        for (const char* texture : {"popups", "characters", "common", "coinsAdded", "OutOfCoins",
                                    "yikes_40_0", "impressBT_40_0", "impressBT_40_normal_0"}) {
            EXPECT_EQ(tolvane::TVETextureCache::GetUseCount(texture), 0) << texture;
        }
    }
    // No case pays or charges anything itself, not even the purchase and the earned coins.
    EXPECT_EQ(Player().GetTotalCoins(), balance);
}

// The yes button needs the press to begin on it, while the close button answers wherever the
// finger is lifted over it.
TEST_F(OfferPopUpsTest, OnlyTheFreeCoinsCloseButtonTakesAPressThatBeganElsewhere) {
    Raise<EarnFreeCoinsPopUp>();
    EXPECT_EQ(Slide(kCorner, test::PlaceOfButton(EarnFreeCoinsPopUp::kYes)), -1);
    EXPECT_EQ(Slide(kCorner, test::PlaceOfButton(EarnFreeCoinsPopUp::kClose)), 0);
}

TEST_F(OfferPopUpsTest, TheNinthPackIsOfferedAndContentWithoutOneOffersNothing) {
    const auto offer = OutOfCoinsPopUp::FindOffer();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->coins, "1,600,000");
    EXPECT_EQ(offer->price, "FOR JUST $99.99!");

    // One list is too short to have a ninth pack and the other is no list at all. The pop-up must
    // still open and close without an offer.
    for (const char* content : {R"({"inAppPurchase": [{"value": "5", "analyticsPrice": "1"}]})",
                                R"({"inAppPurchase": null})"}) {
        test::LoadGameContent(content);
        EXPECT_FALSE(OutOfCoinsPopUp::FindOffer()) << content;
        Raise<OutOfCoinsPopUp>();
        EXPECT_EQ(TapButton(OutOfCoinsPopUp::kClose), 0);
        queue.removePopUp();
    }
}

TEST_F(OfferPopUpsTest, PurchasedCoinsAreWrittenWithoutEmptyTenths) {
    PurchaseConfirmationPopUp popUp("pack1", "", "", false, "", 2'000'000);
    // A round two million is shortened without a tenth, not as 2.0M. An amount that would lose
    // digits is written out in full.
    EXPECT_EQ(popUp.coinsText(), "2M");
    popUp.SetPurchasedCoins(1'002'003);
    EXPECT_EQ(popUp.coinsText(), "1,002,003");
}

}  // namespace
}  // namespace slots
