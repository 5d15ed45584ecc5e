/*
 * Draws resting cells and moves their effects on. `Highlight`, `Replace` and `Celebrate` only set
 * a cell's state; growth and the end of a celebration are worked out in `Draw`, so a cell that is
 * not drawn never becomes settled. The animation overlays belong to reels, not cells, so cells of
 * one reel share a single running animation.
 */
#include "slotengine/reels/CellEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system/Log.h"

namespace veltrano {
namespace {

constexpr float kPulseScale = 0.9f;
constexpr float kPulseDepth = 0.05f;
constexpr float kScaleStep = 0.02f;
constexpr float kWinAnimationSpeed = 0.4f;
constexpr int kPlayOnce = 0;
constexpr int kPlayForEver = -1;

// The clamp lands on exactly 1, which `Draw` compares against: 0.97 goes to 0.99 and then to 1,
// not 1.01.
float TowardFullSize(float scale) {
    return scale < 1 ? std::min(scale + kScaleStep, 1.0f) : std::max(scale - kScaleStep, 1.0f);
}

}  // namespace

void CellEffects::Highlight(const Payline& line, int runLength, int symbol) {
    phase_ = 0;
    for (Cell& cell : cells_) cell.pulsing = false;
    for (int reel = 0; reel < runLength; ++reel) cells_[line[reel]].pulsing = true;

    animatedSymbol_ = kNoSymbol;
    // Every reel's overlay is started, even beyond the run, but `Draw` shows it only on pulsing
    // cells whose face is `animatedSymbol_`. Other symbols in the run just pulse.
    for (int reel = 0; reel < SlotEngineConstants::numCols; ++reel) {
        if (PlayWinAnimation(reel, symbol, kPlayForEver)) animatedSymbol_ = symbol;
    }
}

void CellEffects::AdvancePulse() {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    // One full turn takes `lineAnimDuration` calls. The remainder keeps the phase below one turn.
    phase_ = std::fmod(phase_ + kTurn / SlotEngineConstants::lineAnimDuration, kTurn);
}

void CellEffects::Replace(int cell, int symbol, float scale) {
    // Assigning a whole new cell also ends any pulse or celebration. The replacement stays after
    // the cell settles, until the cell is assigned again or `Reset` is called.
    cells_[cell] = {.settled = false, .replacement = symbol, .scale = scale};
}

void CellEffects::Celebrate(int cell, int symbol, float scale) {
    if (!PlayWinAnimation(Grid::ReelOf(cell), symbol, kPlayOnce))
        return Replace(cell, symbol, scale);
    cells_[cell] = {.celebrating = true, .settled = false, .replacement = std::nullopt};
}

bool CellEffects::AreAllSettled() const { return std::ranges::all_of(cells_, &Cell::settled); }

void CellEffects::Draw(int index, Reel::Face face, engine::Point centre, bool showWin) {
    Cell& cell = cells_[index];
    float scale = 1;
    if (cell.replacement) face = {*cell.replacement, 0};

    if (cell.celebrating) {
        DrawOverlay(index, centre);
        // Read after the overlay was drawn; once its single run is over, the cell counts as
        // settled.
        cell.celebrating = overlays_[Grid::ReelOf(index)].IsAnimated();
        cell.settled = !cell.celebrating;
    } else if (!cell.settled) {
        scale = cell.scale;
        cell.scale = TowardFullSize(scale);
        cell.settled = cell.scale == 1;
    } else if (cell.pulsing && showWin) {
        if (face.symbol == animatedSymbol_) DrawOverlay(index, centre);
        // Swings between 0.85 and 0.95 of full size.
        scale = kPulseScale + kPulseDepth * std::sin(phase_);
    }

    if (!symbols_.Draw(face, centre, scale)) {
        engine::Log("%d %d %d", Grid::ReelOf(index), Grid::RowOf(index), face.symbol);
    }
}

bool CellEffects::PlayWinAnimation(int reel, int symbol, int loopLimit) {
    const SlotSymbol* picture = symbols_.Find({symbol, 0});
    if (!picture || !picture->HasWinAnim()) return false;

    const std::string& animation = picture->getWinAnim();
    tolvane::TextureUse& texture = animationTextures_[animation];
    // Kept by animation name, so a later win with the same animation reuses the sheet.
    if (!texture) texture = tolvane::TextureUse::WithSheet(folder_ + animation);
    overlays_[reel].PlayAnimationWithName(animation, kWinAnimationSpeed, loopLimit);
    overlays_[reel].SetTexture(texture.get());
    return true;
}

void CellEffects::DrawOverlay(int cell, engine::Point centre) {
    tolvane::TVEBasicObject& overlay = overlays_[Grid::ReelOf(cell)];
    overlay.SetCenter(centre);
    overlay.Draw();
}

}  // namespace veltrano
