#pragma once

#include <string>
#include <vector>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/reels/LineSymbol.h"
#include "slotengine/skins/PaytableDefinition.h"

namespace veltrano {

// The older payline overlay: draws chosen bet lines in the shapes and colours of the machine's
// pay-table definition.
// Dormant: the game builds none today; win lines are drawn by `LineAnimation`; a machine on the
// older renderer would use this overlay.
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

    const std::string& getSlotMachineName() const { return slotMachineName_; }
    void setSlotMachineName(std::string folder) { slotMachineName_ = std::move(folder); }
    const PaytableDefinition& getParsedData() const { return parsedData_; }
    void setParsedData(PaytableDefinition definition) { parsedData_ = std::move(definition); }
    const std::vector<LineSymbol>& getSymbols() const { return symbols_; }
    void setSymbols(std::vector<LineSymbol> cells) { symbols_ = std::move(cells); }
    const std::vector<std::vector<int>>& getLines() const { return lines_; }
    void setLines(std::vector<std::vector<int>> lines) { lines_ = std::move(lines); }
    const std::vector<LineColor>& getLinesColors() const { return linesColors_; }
    void setLinesColors(std::vector<LineColor> colors) { linesColors_ = std::move(colors); }
    const std::vector<int>& getLinesToDraw() const { return linesToDraw_; }
    bool getDrawLines() const { return drawLines_; }
    float getColumnPitch() const { return columnPitch_; }
    void setColumnPitch(float points) { columnPitch_ = points; }

private:
    bool CanDraw(int line) const;
    void DrawLine(int line) const;

    std::string slotMachineName_;
    PaytableDefinition parsedData_;
    std::vector<LineSymbol> symbols_;
    std::vector<std::vector<int>> lines_;
    std::vector<LineColor> linesColors_;
    std::vector<int> linesToDraw_;
    float columnPitch_;
    bool drawLines_ = false;
};

}  // namespace veltrano
