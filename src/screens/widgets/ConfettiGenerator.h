#pragma once

#include "popups/kit/FallingField.h"
#include "popups/kit/Sheets.h"

namespace slots {

enum class ConfettiMode { Confetti, Coins, Both };

// A heavy, endless rain of confetti and coins.
class ConfettiGenerator : public engine::Object {
public:
    // Once a frame: moves the pieces and draws them.
    void Generate(ConfettiMode mode);
    void ResetCoinAtIndex(size_t index) { coins_.Respawn(index); }
    void ResetConfettiAtIndex(size_t index) { confetti_.Respawn(index); }

private:
    static constexpr float kCoinFall = 3;
    static constexpr float kSpread = 1.3f;

    Sheets sheets_{"common"};
    FallingField coins_{FallingField::Coins(kCoinFall), 50, kSpread};
    FallingField confetti_{FallingField::Confetti(), 150, kSpread};
};

}  // namespace slots
