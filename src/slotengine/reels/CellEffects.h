#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "framework/display/TextureUse.h"
#include "slotengine/evaluation/SlotStateEvaluator.h"
#include "slotengine/reels/SymbolSet.h"

namespace veltrano {

// Draws the cells of the reels at rest, with what sets a cell apart: the pulse and the win
// animation of a winning line, or another symbol put in its place.
class CellEffects {
public:
    // The win animations' sheets lie in `folder`.
    CellEffects(const SymbolSet& symbols, std::string folder)
        : symbols_(symbols), folder_(std::move(folder)) {}

    void Reset() { cells_ = {}; }

    // The first `runLength` cells of the line pulse; those that show `symbol` play its animation.
    void Highlight(const Payline& line, int runLength, int symbol);
    void AdvancePulse();

    // The cell is unsettled until the other symbol has reached its full size.
    void Replace(int cell, int symbol, float scale);
    // The cell is unsettled until its symbol's win animation has played once.
    void Celebrate(int cell, int symbol, float scale);
    bool AreAllSettled() const;

    void Draw(int index, Reel::Face face, engine::Point centre, bool showWin);

private:
    struct Cell {
        bool pulsing = false;
        bool celebrating = false;
        bool settled = true;
        std::optional<int> replacement;
        float scale = 1;
    };

    // False when the symbol has no win animation.
    bool PlayWinAnimation(int reel, int symbol, int loopLimit);
    void DrawOverlay(int cell, engine::Point centre);

    const SymbolSet& symbols_;
    std::string folder_;
    std::array<Cell, kMaxRows * kMaxReels> cells_;
    std::array<tolvane::TVEBasicObject, kMaxReels> overlays_;
    std::map<std::string, tolvane::TextureUse> animationTextures_;
    int animatedSymbol_ = kNoSymbol;
    float phase_ = 0;
};

}  // namespace veltrano
