/*
 * Draws paylines as coloured segments through the centres of their cells. A new result fills
 * `lines_`, Update() moves `activeLine_` on after a fixed number of frames, and Draw() shows that
 * line. While `lines_` is not empty, `activeLine_` is a valid index into it, which the box and the
 * highlight getters rely on. LoadContent() has to come first, because it sets the origin and cell
 * size from which all positions are computed.
 */
#include "slotengine/presentation/LineAnimation.h"

#include <algorithm>
#include <functional>

#include "framework/display/GLUtils.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "slotengine/presentation/LinePen.h"

namespace veltrano {
namespace {

using SlotEngineConstants::numCols;

constexpr float kLineWidth = 5;  // In points.
constexpr float kBoxStretch = 1.02f;
constexpr engine::Offset kLeftEdge{-0.5f, 0};
constexpr engine::Offset kRightEdge{0.5f, 0};
constexpr engine::Offset kWidePhoneShift{44, 0};

void DrawSegment(engine::Point from, engine::Point to, engine::Color color) {
    const auto* metrics = tolvane::EngineUtils::GetInstance();
    // Both ends are shifted while still in design points, before they are converted to window
    // pixels.
    if (metrics->getIsIPhone5()) {
        from = from + kWidePhoneShift;
        to = to + kWidePhoneShift;
    }
    const float width = kLineWidth * metrics->PixelsPerPoint() * metrics->getResolutionHandler();
    DrawDesignLine(from, to, color, width);
    const engine::Point joint = metrics->DesignToWindow(to);
    // The point at the end covers the joint where the next segment may turn off at an angle.
    tolvane::GLUtils::DrawPoint(joint.x, joint.y, width / 2, color);
}

}  // namespace

LineAnimation::LineAnimation() {
    std::generate_n(std::back_inserter(paylineColors_), kMaxPaylines, RandomLineColor);
}

void LineAnimation::LoadContent(engine::Point origin, engine::Size cellSize,
                                const std::string& textureName) {
    const auto* texture = tolvane::TVETextureCache::GetTextureWithName(textureName);
    box_.LoadFrameWithName("symbols/box");
    box_.SetTexture(texture);
    box_.SetScaleX(kBoxStretch);
    lineSprite_.LoadFrameWithName("symbols/SymbolLine");
    lineSprite_.SetTexture(texture);

    origin_ = origin;
    cellSize_ = cellSize;
    lines_.clear();
    activeLine_ = kNoLine;
}

void LineAnimation::DisplayLineAnimationForResult(const ResultObject& result) {
    lines_.clear();
    for (int place = 0; place < result.winningLines.size(); ++place) {
        // Line numbers and run lengths are parallel lists, matched by place. The colour is picked
        // once per result, so it holds for all turns of the line.
        lines_.push_back({SlotStateEvaluator::_lines[result.winningLines[place]],
                          result.lineRunLengths[place], RandomLineColor()});
    }
    displaying_ = true;
    activeLine_ = lines_.empty() ? kNoLine : 0;
    frames_ = 0;
    // Without winning lines there is nothing to wait for, so the cycle counts as complete at once.
    cycleComplete_ = lines_.empty();
}

void LineAnimation::Update() {
    // The test for no lines also keeps the modulo below from dividing by zero. `displaying_` is
    // not asked, so the turns go on while the lines are hidden.
    if (lines_.empty() || ++frames_ < SlotEngineConstants::lineAnimDuration) return;
    frames_ = 0;
    activeLine_ = (activeLine_ + 1) % GetNumberOfLinesWon();
    // Three lines go 0, 1, 2, 0 and complete the cycle on the return to 0; a single line does so
    // after its first turn. The flag then stays set until the next result.
    if (activeLine_ == 0) cycleComplete_ = true;
}

void LineAnimation::Draw() {
    if (!displaying_ || lines_.empty()) return;
    const Line& line = lines_[activeLine_];
    // A run over all reels ends at the centre of its last cell; a shorter one is drawn on to the
    // right edge.
    DrawPayline(line.cells, line.color, /*toRightEdge=*/line.runLength != numCols);
}

void LineAnimation::DrawLines(int count) {
    // The colours also limit the count, so a larger `count` does not read past them.
    for (int line = 0; line < count && line < std::ssize(paylineColors_); ++line) {
        DrawPayline(SlotStateEvaluator::_lines[line], paylineColors_[line], /*toRightEdge=*/true);
    }
}

void LineAnimation::DrawPayline(const Payline& cells, engine::Color color, bool toRightEdge) const {
    // Starting from no cell makes the first segment come in from the left edge.
    int from = kNoCell;
    for (int reel = 0; reel < numCols; ++reel) {
        DrawLineFromPosition(from, cells[reel], color);
        from = cells[reel];
    }
    // The first cell serves as a signal here: going from the last reel to reel 0 means running out
    // to the right edge, not back across the reels.
    if (toRightEdge) DrawLineFromPosition(from, cells.front(), color);
}

void LineAnimation::DrawLineFromPosition(int fromCell, int toCell, engine::Color color,
                                         bool fromRightEdge) const {
    const auto at = std::bind_front(&LineAnimation::GetLocationOfSymbolIndex, this);
    constexpr engine::Offset kCentre;
    // Tested first, because `kNoCell` is not a cell whose reel could be asked for.
    if (fromCell == kNoCell) {
        DrawSegment(at(toCell, kLeftEdge), at(toCell, kCentre), color);
    } else if (Grid::ReelOf(fromCell) == numCols - 1 && Grid::ReelOf(toCell) == 0) {
        DrawSegment(at(fromCell, kCentre), at(fromCell, kRightEdge), color);
    } else {
        DrawSegment(at(fromCell, fromRightEdge ? kRightEdge : kCentre), at(toCell, kCentre), color);
    }
}

void LineAnimation::DrawSquareBoxForSymbol(int cell) {
    if (lines_.empty()) return;
    box_.SetColor(lines_[activeLine_].color);
    box_.SetCenter(GetLocationOfSymbolIndex(cell));
    box_.Draw();
}

Payline LineAnimation::GetLineToHighlight() const {
    if (!lines_.empty()) return lines_[activeLine_].cells;
    Payline none;
    // Filled with `kNoCell` so that no real cell matches it.
    none.fill(kNoCell);
    return none;
}

int LineAnimation::GetNumberOfSymbolsInActiveLine() const {
    return lines_.empty() ? 0 : lines_[activeLine_].runLength;
}

engine::Point LineAnimation::GetLocationOfSymbolIndex(int cell, engine::Offset shift) const {
    // Rows count downwards while y grows upwards, hence the minus. With the origin at (100, 300)
    // and cells of 80 by 60, reel 2 in row 1 is centred at (260, 240); a `shift.y` of 0.5 raises
    // that to 270.
    return {origin_.x + (static_cast<float>(Grid::ReelOf(cell)) + shift.x) * cellSize_.width,
            origin_.y - (static_cast<float>(Grid::RowOf(cell)) - shift.y) * cellSize_.height};
}

}  // namespace veltrano
