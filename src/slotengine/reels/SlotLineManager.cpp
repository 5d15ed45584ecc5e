/*
 * Places each cell's centre once in window units, copies the definition's line shapes and colours
 * into parallel lists, and on each draw joins the cells of the chosen lines. Nothing shows until
 * lines are chosen and drawing is switched on.
 */
#include "slotengine/reels/SlotLineManager.h"

#include <algorithm>
#include <cmath>

#include "framework/screen/EngineUtils.h"

namespace veltrano {

SlotLineManager::SlotLineManager(const std::string& folder, engine::Point anchor,
                                 engine::Point right, engine::Point down, int rows, int columns)
    : slotMachineName_(folder),
      parsedData_(PaytableDefinition::Read(folder)),
      columnPitch_(std::trunc(right.x - anchor.x)) {
    const auto* metrics = tolvane::EngineUtils::GetInstance();
    const engine::Offset pitch{columnPitch_, std::trunc(down.y - anchor.y)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells are numbered row by row, and line shapes index them so: with 5 columns, cell 7
            // is row 1, column 2.
            const engine::Point centre = anchor + engine::Offset{column * pitch.x, row * pitch.y};
            symbols_.emplace_back().setBasePoint(metrics->DesignToWindow(centre));
        }
    }
    for (const auto& [cells, color] : parsedData_.lines) {
        lines_.push_back(cells);
        linesColors_.emplace_back().setLineColor(color);
    }
}

void SlotLineManager::Draw() {
    if (!drawLines_) return;
    for (const int line : linesToDraw_) {
        if (CanDraw(line)) DrawLine(line);
    }
}

// DrawLine() indexes without checks, so this must pass first; the setters can leave the lists with
// different lengths.
bool SlotLineManager::CanDraw(int line) const {
    const auto isInWindow = [&](int cell) { return cell >= 0 && cell < std::ssize(symbols_); };
    return line >= 0 && line < std::ssize(lines_) && line < std::ssize(linesColors_) &&
           !lines_[line].empty() && std::ranges::all_of(lines_[line], isInWindow);
}

void SlotLineManager::DrawLine(int line) const {
    const std::vector<int>& cells = lines_[line];
    const LineColor& color = linesColors_[line];
    const auto* metrics = tolvane::EngineUtils::GetInstance();
    // The pitch is in points but the cells were placed in window units, so it is converted first.
    // The first cell gets it negative, the last positive.
    const float stub = columnPitch_ * metrics->PixelsPerPoint() * metrics->getResolutionHandler();
    symbols_[cells.front()].DrawExtended(-stub, color);
    for (size_t reel = 1; reel < cells.size(); ++reel) {
        symbols_[cells[reel - 1]].Draw(symbols_[cells[reel]], color);
    }
    symbols_[cells.back()].DrawExtended(stub, color);
}

}  // namespace veltrano
