/*
 * Loads a looping ring and the pieces of one numbered line, and draws the line with or without the
 * ring beneath it.
 */
#include "screens/paytable/LineAndCircle.h"

#include "engine/core/Text.h"

namespace slots {
namespace {

constexpr float kRingSpeed = 0.1f;

}  // namespace

LineAndCircle::LineAndCircle(int number) {
    ring_.PlayAnimationWithName(engine::Format("common/ring_square/ring%d", number), kRingSpeed);
    // Pieces count from 1: number 3 loads 3_1, 3_2 and 3_3.
    for (int piece = 1; piece <= number; ++piece) {
        pieces_.emplace_back().Show(engine::Format("common/lines/%d_%d", number, piece));
    }
}

void LineAndCircle::DisplayLine() {
    for (Picture& piece : pieces_) piece.Draw();
}

void LineAndCircle::DisplayLineAndCircle() {
    ring_.Draw();
    DisplayLine();
}

}  // namespace slots
