#pragma once

#include <string>
#include <vector>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/reels/LineSymbol.h"

namespace veltrano {

// The older payline overlay: draws chosen bet lines in the shapes and colours of the machine's
// pay-table definition.
class SlotLineManager : public tolvane::TVEBasicObject {
public:
    // The three points are the centres of the top-left cell, the cell right of it and the cell
    // below it. The folder's path ends in a slash.
    SlotLineManager(const std::string& folder, engine::Point anchor, engine::Point right,
                    engine::Point down, int rows, int columns);

    // Lines count from 0. One that the file lacks, or that leaves the window, is not drawn.
    void SetDrawArray(std::vector<int> lines) { linesToDraw_ = std::move(lines); }
    void DrawLines(bool draw) { drawLines_ = draw; }
    void Draw() override;

    const std::vector<LineSymbol>& getSymbols() const { return symbols_; }
    const std::vector<std::vector<int>>& getLines() const { return lines_; }
    const std::vector<LineColor>& getLinesColors() const { return linesColors_; }
    const std::vector<int>& getLinesToDraw() const { return linesToDraw_; }

private:
    bool CanDraw(int line) const;
    void DrawLine(int line) const;

    std::vector<LineSymbol> symbols_;
    std::vector<std::vector<int>> lines_;
    std::vector<LineColor> linesColors_;
    std::vector<int> linesToDraw_;
    float stubLength_;  // One column, in window pixels.
    bool drawLines_ = false;
};

}  // namespace veltrano
