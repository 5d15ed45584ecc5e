/*
 * Holds the two tables of meaning that `SkinBuilder` looks element types up in: which button runs
 * which action, and which label shows which value at what size. Both styles share one button
 * table, of which the game sees only the front part, while each has its own labels. Types are
 * matched letter for letter against the skin file, so changing a spelling here stops that element
 * from being recognised.
 */
#include "slotengine/skins/SkinStyle.h"

#include "slotengine/skins/SlotMachineSkinLoader.h"

namespace veltrano {
namespace {

using Skin = SlotMachineSkinLoader;

constexpr SkinStyle::Button kButtons[] = {
    {"Bet Button", &Skin::BetButtonAction},
    {"Max Line Button", &Skin::MaxLineButtonAction},
    {"Line Button", &Skin::LineButtonAction},
    {"Bet Max Button", &Skin::BetMaxButtonAction},
    {"Pay Table Button", &Skin::PayTableButtonAction},
    {"Spin Button", &Skin::SpinButtonAction},
    // The game's machines step their bet in a popup, and lack these.
    {"Bet Up Button", &Skin::BetUpButtonAction},
    {"Bet Down Button", &Skin::BetDownButtonAction},
};
// Eight entries less the last two leaves six. The bet up and down buttons must therefore stay at
// the end, and a button meant for both styles goes above them.
constexpr size_t kGameButtonCount = std::size(kButtons) - 2;

// Each role appears once in a table. Were two types to share a role, the later element in the file
// would replace the label of the earlier.
constexpr SkinStyle::Label kGenericLabels[] = {
    {"Win Field", SkinLabel::Win, 10},
    {"Line Field", SkinLabel::BetLines, 10},
    {"Line Win Field", SkinLabel::LineWin, 8},
    {"Bet Amount Field", SkinLabel::TotalBet, 10},
    {"Bet Per Line Field", SkinLabel::BetPerLine, 10},
};

constexpr SkinStyle::Label kGameLabels[] = {
    {"Win Field", SkinLabel::Win, 18},         {"Line Field", SkinLabel::BetLines, 10},
    {"Line Win Field", SkinLabel::LineWin, 8}, {"Bet Amound Field", SkinLabel::TotalBet, 10},
    {"Bet Field", SkinLabel::BetPerLine, 10},
};

}  // namespace

const SkinStyle kGenericSkinStyle{.buttons = kButtons,
                                  .labels = kGenericLabels,
                                  .font = "BatmanForeverAlternate",
                                  .isGeneric = true};

// An element left out of this style's tables, such as "Bet Up Button", still gets its picture but
// no action.
const SkinStyle kGameSkinStyle{.buttons = std::span(kButtons).first(kGameButtonCount),
                               .labels = kGameLabels,
                               .font = "Aachen BT",
                               .isGeneric = false};

}  // namespace veltrano
