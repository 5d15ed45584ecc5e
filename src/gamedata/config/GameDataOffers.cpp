// Segmentation weights, the placements of offers, and coin packs.

#include "engine/system/Log.h"
#include "framework/services/TVEString.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

using Texts = std::vector<std::string>;

constexpr char kCoinPacks[] = "inAppPurchase";
constexpr float kNoWeightage = -1;
constexpr int kNoPack = -1;
constexpr int kDefaultOutOfCoinsPack = 7;

std::string PriceOf(const std::optional<Row>& pack) {
    return pack ? pack->Text("price") : std::string();
}

}  // namespace

// An action without a row gives -1, which keeps it apart from a row whose factor is 0. A row that
// lacks the factor throws.
float GameData::Weightage(const std::string& action, const char* factor) const {
    const auto weights = Content("userSegmentation").Find(Where("userAction", action));
    return weights ? weights->Float(factor) : kNoWeightage;
}

float GameData::GetMonetizationWeightage(const std::string& action) const {
    return Weightage(action, "monetization_factor");
}

float GameData::GetViralityWeightage(const std::string& action) const {
    return Weightage(action, "virality_factor");
}

float GameData::GetActivityWeightage(const std::string& action) const {
    return Weightage(action, "activity_factor");
}

float GameData::GetCoinPurchaseMonetizationWeightage() const {
    return GetMonetizationWeightage("montization_on_coins");
}

float GameData::GetInviteViralityWeightage() const {
    return GetViralityWeightage("friend_invites");
}
float GameData::GetPublishViralityWeightage() const { return GetViralityWeightage("publish_feed"); }

float GameData::GetLogGameActivityWeightage() const {
    return GetActivityWeightage("log_into_game");
}

float GameData::GetPlaySessionActivityWeightage() const {
    return GetActivityWeightage("play_session");
}

// Goes through the rows of this SDK and placement in table order until one decides.
// `oncePerSession` is written only when the answer is true, otherwise it keeps the caller's value.
bool GameData::ShouldShowPlacement(const std::string& sdk, const std::string& placement,
                                   bool& oncePerSession) const {
    for (const Row& entry : Content("SDKPlacements")) {
        if (entry.Text("SDK") != sdk || entry.Text("placement") != placement) continue;
        // Players who spend are spared the offers.
        if (entry.Float("monetizing factor") < Player().segmentation().monetizationFactor) break;
        if (entry.Int("android") == 0) continue;
        oncePerSession = entry.Int("oncePerSession") != 0;
        return true;
    }
    return false;
}

void GameData::initLikePlacements() {
    // An empty map stands for "not read yet", so a table without rows is read again on each call.
    if (!likePlacements_.empty()) return;
    for (const Row& entry : Content("likePlacements")) {
        likePlacements_[entry.Text("source")] = entry.Int("visible") != 0;
    }
}

bool GameData::ShowsLikeAfter(const std::string& source) {
    initLikePlacements();
    // The test comes first because operator[] would insert an unknown source, and the map would
    // then no longer look unread.
    return likePlacements_.contains(source) && likePlacements_[source];
}

bool GameData::showLikeAfterPurchase() { return ShowsLikeAfter("purchaseCart"); }
bool GameData::showLikeAfterBigWin() { return ShowsLikeAfter("bigWin"); }

Texts GameData::GetInAppCoinPacks() const { return Content(kCoinPacks).Column("value"); }
Texts GameData::GetInAppCoinPackNames() const { return Content(kCoinPacks).Column("packName"); }

Texts GameData::GetAnalyticsLoggingPrice() const {
    return Content(kCoinPacks).Column("analyticsPrice");
}

// Compares names without regard to case and logs each pack that it looks at. The last match wins,
// and an unknown name gives an empty price.
std::string GameData::GetInAppPackPrice(const std::string& name) const {
    return PriceOf(Content(kCoinPacks).FindLast([&](const Row& pack) {
        engine::Log("packname : %s,%s", pack.Text("packName").c_str(), name.c_str());
        return tolvane::TVEString::caseInsensitiveCompare(pack.Text("packName"), name);
    }));
}

std::string GameData::GetDONPackPriceInDollars(const std::string& name) const {
    return PriceOf(Content(kCoinPacks).FindLast(Where("packName", name)));
}

// Returns `analyticsPrice` as the table has it, with no conversion. The index is the row's
// position, counted from 0.
float GameData::GetUSDForRevenueTrackingInCents(int index) const {
    return Content(kCoinPacks)[index].Float("analyticsPrice");
}

// The content counts packs from 1, the game from 0.
int GameData::GetOutOfCoinsPackID() {
    const auto lookUp = [this] {
        const auto offer = Content("genericPurchase").Find(Where("id", "outOfCoin"));
        // A `packId` of 8 becomes 7, while 0 or a negative number becomes -1, the same as kNoPack.
        if (offer) outOfCoinsPackID_ = std::max(offer->Int("packId"), 0) - 1;
    };
    if (!outOfCoinsPackID_ && !TryReading("the out-of-coins offer", lookUp)) {
        outOfCoinsPackID_ = kDefaultOutOfCoinsPack;
    }
    return outOfCoinsPackID_.value_or(kNoPack);
}

}  // namespace slots
