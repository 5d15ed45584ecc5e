/*
 * Picks a fixed set of cards from the current machine's traits and draws them in a row under the
 * title. Where the set gives a column for them, the wild symbol's pays are listed over the cards.
 */
#include "screens/paytable/FeaturesPage.h"

#include <vector>

#include "gamedata/GameUtil.h"
#include "gamedata/config/MachineTraits.h"

namespace slots {
namespace {

struct Card {
    const char* frame;
    float x;
};

struct Features {
    std::vector<Card> cards;
    // Where the run lengths end. Empty means that no wild pays are listed, as in kExpanding.
    std::optional<float> wildPaysX;
};

constexpr float kCardY = 150;
constexpr int kWildSymbol = 9;

const Features kEverything{
    {{"paytable/wild", 130}, {"paytable/bonus", 240}, {"paytable/frenzy", 350}}, 120};
const Features kNoBonus{{{"paytable/wild2", 175}, {"paytable/frenzy", 305}}, 170};
const Features kExpandingWithoutFreeSpins{
    {{"paytable/wild3", 130}, {"paytable/expandingWild", 240}, {"paytable/bonus", 350}}, 120};
const Features kExpanding{
    {{"paytable/expandingWild", 130}, {"paytable/bonus", 240}, {"paytable/frenzy", 350}},
    std::nullopt};

const Features& CardsOf(FeatureCards cards) {
    switch (cards) {
        case FeatureCards::Everything: return kEverything;
        case FeatureCards::NoBonus: return kNoBonus;
        case FeatureCards::ExpandingWithoutFreeSpins: return kExpandingWithoutFreeSpins;
        case FeatureCards::Expanding: return kExpanding;
    }
    // Reached by a value outside the enumerators; it falls back to the full set.
    return kEverything;
}

}  // namespace

void FeaturesPage::LoadContent() {
    const MachineTraits* machine = TraitsOf(GameUtil::GetInstance()->GetMachineID());
    // A machine without traits leaves the page with its title alone.
    if (!machine) return;
    const Features& features = CardsOf(machine->features);
    for (const auto [frame, x] : features.cards) cards_.emplace_back().Show(frame, {x, kCardY});
    wildPaysX_ = features.wildPaysX;
}

void FeaturesPage::Draw() {
    DrawTitle();
    for (Picture& card : cards_) card.Draw();
    // Drawn after the cards so that the text lies on top of them.
    if (wildPaysX_) wildPay(*wildPaysX_);
}

void FeaturesPage::wildPay(float x) {
    // A run of five stands at y 110 and each shorter run 12 lower: 98, 86, 74.
    DrawPays(
        kWildSymbol,
        {.font = smallFont_, .first = {x, 110}, .dash = "  -  ", .gap = 0, .lineDistance = 12});
}

}  // namespace slots
