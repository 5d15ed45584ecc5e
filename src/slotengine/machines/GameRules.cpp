/*
 * Sets the shared layout and pay values that evaluation works from, and answers the rule questions
 * that differ between machines.
 */
#include "slotengine/machines/GameRules.h"

#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"
#include "gamedata/config/MachineTraits.h"
#include "slotengine/evaluation/BRMSlotStateEvaluator.h"
#include "slotengine/skins/SymbolDefinition.h"

namespace veltrano {

using namespace SlotEngineConstants;

// These values are shared by the whole engine, and the GenericSlotMachine constructor sets the
// special symbols to none. This must therefore run after that constructor, or free spins and
// bonuses lose their symbols.
void UseGameLayout() {
    numCols = 5;
    numRows = 3;
    symWild = 9;
    symFreeSpin = 10;
    symBonus = 11;
    symJackpot = kNoSymbol;
    BRMSlotStateEvaluator::SetLines();
}

void UsePaysOf(const SymbolDefinition& definition) {
    // A run of n symbols is stored at index n - 1, so five reels fill indexes 1 to 4 and leave
    // index 0 alone. numCols must be set beforehand, and each row needs that many entries.
    for (int symbol = 0; symbol < std::ssize(definition.paytable); ++symbol) {
        for (int run = 2; run <= numCols; ++run) {
            slots::GameData::GetInstance()->setCustomPayTableValue(
                symbol, run - 1, definition.paytable[symbol][run - 1]);
        }
    }
}

bool HasExpandingWilds(std::string_view machineId) {
    // An id without traits gives null and counts as having no expanding wilds.
    const slots::MachineTraits* machine = slots::TraitsOf(machineId);
    return machine && machine->expandingWilds;
}

void DoubleLinePays(SlotStateEvaluator& evaluator) {
    SlotStateEvaluator::LineMultipliers multipliers;
    multipliers.fill(2);
    evaluator.SetLineMultipliers(multipliers);
}

bool StartsBonusRound(const ResultObject& result) {
    return result.bonusTriggered && !result.freeSpinTriggered;
}

bool PlaysBonusOnTotalBet() {
    try {
        return slots::GameData::GetInstance()->GetIsTotalBetAmountForMinigame(1, 1, 1);
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The game content does not say what the bonus game plays on: %s",
                           error.what());
        // Without an answer in the content, the bonus game falls back to the bet per line.
        return false;
    }
}

}  // namespace veltrano
