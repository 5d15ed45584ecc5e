#pragma once

#include <string_view>

// What sets the game's machines apart from the engine's. It needs no screen, so that the odds of
// a machine can be worked out by the very rules that it is played by.
namespace veltrano {

class SlotStateEvaluator;
struct ResultObject;
struct SymbolDefinition;

// Five reels of three rows, twenty lines, and the wild, free-spin and bonus symbols.
void UseGameLayout();
// The machine's own file sets the pays that the game's evaluator reads.
void UsePaysOf(const SymbolDefinition& definition);

bool HasExpandingWilds(std::string_view machineId);
// Free spins pay double. This holds for the evaluator's next evaluation only.
void DoubleLinePays(SlotStateEvaluator& evaluator);
// Free spins take the place of a bonus round that is won along with them.
bool StartsBonusRound(const ResultObject& result);
// The bonus game multiplies either the total bet or the bet per line.
bool PlaysBonusOnTotalBet();

}  // namespace veltrano
