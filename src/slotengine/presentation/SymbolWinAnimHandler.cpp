/*
 * Keeps sprites of the winning symbols and pulses those that belong to the line being shown. A
 * line has to be added before its symbols, because addWinLines() empties the line's list, which
 * SetSymbolToAnimate() then fills with places in `symbolsArray_`. Draw() uses these places to tell
 * which sprites pulse, and RemoveSymbols() drops it all together so that no place outlives its
 * sprite.
 */
#include "slotengine/presentation/SymbolWinAnimHandler.h"

#include <algorithm>

#include "framework/display/TVETextureCache.h"
#include "slotengine/reels/SlotSymbol.h"

namespace veltrano {
namespace {

constexpr float kPulseStep = 0.01f;
constexpr float kSmallestPulse = 0.9f;

engine::Ref<tolvane::TVEBasicObject> SpriteOver(const SlotSymbol& symbol,
                                                const std::string& frame) {
    auto sprite = engine::MakeRef<tolvane::TVEBasicObject>();
    sprite->LoadFrameWithName(frame);
    sprite->SetTexture(tolvane::TVETextureCache::GetTextureWithName(symbol.getTextureName()));
    sprite->SetCenter(symbol.GetCenter());
    return sprite;
}

SymbolWinAnimHandler::CellState StateOf(const SlotSymbol& symbol) {
    using enum SymbolWinAnimHandler::CellState;
    if (symbol.HasWinOuterAnim()) return symbol.HasWinAnim() ? WithBoth : WithOuterAnim;
    return symbol.HasWinAnim() ? WithWinAnim : SymbolOnly;
}

}  // namespace

void SymbolWinAnimHandler::Draw() {
    // `lineToShow_` is a place in `winnerLines_`, not a payline number. Out of range, nothing is
    // drawn and the pulse stands still.
    if (symbolsArray_.empty() || lineToShow_ < 0 || lineToShow_ >= std::ssize(winnerLines_)) return;
    StepPulse();
    const std::vector<int>& pulsing = symbolsInWinLines_[winnerLines_[lineToShow_]];
    for (int place = 0; place < std::ssize(symbolsArray_); ++place) {
        const bool pulses = std::ranges::find(pulsing, place) != pulsing.end();
        // The others are set back to full size, or a symbol of the line shown before would stay
        // shrunken.
        symbolsArray_[place]->SetScaleFromCenter(pulses ? pulseScale_ : 1);
        symbolsArray_[place]->Draw();
    }
}

void SymbolWinAnimHandler::StepPulse() {
    // Between the two limits neither test applies and the direction is kept. The scale thus falls
    // by 0.01 per drawing from 1 until it is below 0.9, then climbs back.
    if (pulseScale_ >= 1) growing_ = false;
    if (pulseScale_ < kSmallestPulse) growing_ = true;
    pulseScale_ += growing_ ? kPulseStep : -kPulseStep;
}

void SymbolWinAnimHandler::addWinLines(int line) {
    winnerLines_.push_back(line);
    symbolsInWinLines_[line].clear();
    lineToShow_ = 0;
}

void SymbolWinAnimHandler::SetSymbolToAnimate(const SlotSymbol& symbol, int cell,
                                              const std::vector<int>& lines) {
    pulseScale_ = 1;
    cellStates_[cell] = StateOf(symbol);
    for (const int line : lines) {
        // The size before the sprite is added below is the place it will get, so this has to run
        // before that push.
        symbolsInWinLines_[line].push_back(static_cast<int>(symbolsArray_.size()));
    }
    winLinesOfSymbol_.push_back(lines);
    symbolsArray_.push_back(SpriteOver(symbol, symbol.getPackerId()));
    // These two lists take just the symbols that have such an animation, so their places need not
    // match those in `symbolsArray_`.
    if (symbol.HasWinAnim()) symbolsAnimArray_.push_back(SpriteOver(symbol, symbol.getWinAnim()));
    if (symbol.HasWinOuterAnim()) {
        symbolsOuterAnimArray_.push_back(SpriteOver(symbol, symbol.getWinOuterAnim()));
    }
}

void SymbolWinAnimHandler::RemoveSymbols() {
    symbolsArray_.clear();
    symbolsAnimArray_.clear();
    symbolsOuterAnimArray_.clear();
    winnerLines_.clear();
    winLinesOfSymbol_.clear();
    symbolsInWinLines_.clear();
    cellStates_.clear();
}

SymbolWinAnimHandler::CellState SymbolWinAnimHandler::GetCellState(int cell) const {
    const auto found = cellStates_.find(cell);
    return found == cellStates_.end() ? CellState::None : found->second;
}

}  // namespace veltrano
