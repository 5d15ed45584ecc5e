#pragma once

#include <string>
#include <vector>

#include "framework/display/TVEBasicObject.h"
#include "slotengine/evaluation/SlotStateEvaluator.h"

namespace veltrano {

// Shows the winning paylines of the last spin one after another, as coloured lines through their
// cells; also the paylines that the player has bet on.
class LineAnimation {
public:
    static constexpr int kNoCell = -1;

    LineAnimation();
    virtual ~LineAnimation() = default;

    // `origin` is the centre of the top-left cell.
    void LoadContent(engine::Point origin, engine::Size cellSize, const std::string& textureName);
    virtual void DisplayLineAnimationForResult(const ResultObject& result);
    void StopDisplayingLineAnimations() { displaying_ = false; }

    virtual void Update();
    virtual void Draw();
    // Draws the first `count` paylines at once.
    virtual void DrawLines(int count);
    void DrawLineFromPosition(int fromCell, int toCell, engine::Color color,
                              bool fromRightEdge = false) const;
    void DrawSquareBoxForSymbol(int cell);

    // True once every winning line has had its turn.
    bool IsCycleComplete() const { return cycleComplete_; }
    // The place of the shown line in the result, or `kNoLine`.
    int GetActiveLine() const { return activeLine_; }
    int GetNumberOfLinesWon() const { return static_cast<int>(lines_.size()); }
    Payline GetLineToHighlight() const;
    int GetNumberOfSymbolsInActiveLine() const;
    // `shift` is in cells from the cell's centre.
    engine::Point GetLocationOfSymbolIndex(int cell, engine::Offset shift = {}) const;

protected:
    std::vector<engine::Color> paylineColors_;

private:
    struct Line {
        Payline cells;
        int runLength;
        engine::Color color;
    };

    void DrawPayline(const Payline& cells, engine::Color color, bool toRightEdge) const;

    tolvane::TVEBasicObject box_;
    tolvane::TVEBasicObject lineSprite_;
    engine::Point origin_;
    engine::Size cellSize_;
    std::vector<Line> lines_;
    int activeLine_ = kNoLine;
    int frames_ = 0;
    bool displaying_ = false;
    bool cycleComplete_ = true;
};

}  // namespace veltrano
