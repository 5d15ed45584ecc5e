/*
 * Moves and draws the chosen falling pieces in one call, with coins over confetti when both are
 * chosen.
 */
#include "screens/widgets/ConfettiGenerator.h"

namespace slots {
namespace {

void Rain(FallingField& field) {
    field.Update();
    field.DrawLastToFirst();
}

}  // namespace

void ConfettiGenerator::Generate(ConfettiMode mode) {
    if (mode != ConfettiMode::Coins) Rain(confetti_);
    if (mode != ConfettiMode::Confetti) Rain(coins_);
}

}  // namespace slots
