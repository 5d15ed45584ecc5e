#include "screens/paytable/FeaturesPage.h"

#include <map>
#include <vector>

#include "gamedata/GameUtil.h"

namespace slots {
namespace {

struct Card {
    const char* frame;
    float x;
};

struct Features {
    std::vector<Card> cards;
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

const std::map<std::string, Features> kFeaturesByMachine{
    {"petsonboard", kEverything},
    {"ghostarmada", kEverything},
    {"buccaneershop", kNoBonus},
    {"jewelsofaruba", kNoBonus},
    {"piratequeens", kExpandingWithoutFreeSpins},
    {"dessertedisland", kExpanding},
};

}  // namespace

void FeaturesPage::LoadContent() {
    const auto machine = kFeaturesByMachine.find(GameUtil::GetInstance()->GetMachineID());
    if (machine == kFeaturesByMachine.end()) return;
    for (const auto [frame, x] : machine->second.cards)
        cards_.emplace_back().Show(frame, {x, kCardY});
    wildPaysX_ = machine->second.wildPaysX;
}

void FeaturesPage::Draw() {
    DrawTitle();
    for (Picture& card : cards_) card.Draw();
    if (wildPaysX_) wildPay(*wildPaysX_);
}

void FeaturesPage::wildPay(float x) {
    DrawPays(
        kWildSymbol,
        {.font = smallFont_, .first = {x, 110}, .dash = "  -  ", .gap = 0, .lineDistance = 12});
}

}  // namespace slots
