#pragma once

#include "engine/core/Geometry.h"

namespace veltrano {

// The colour of one bet line of the older payline overlay.
// Dormant: the game builds none today; only `SlotLineManager` makes them.
class LineColor {
public:
    engine::Color getLineColor() const { return color_; }
    void setLineColor(engine::Color color) { color_ = color; }

private:
    engine::Color color_;
};

// The centre of one cell of the older payline overlay, in window pixels.
// Dormant: the game builds none today; only `SlotLineManager` makes them.
class LineSymbol {
public:
    engine::Point getBasePoint() const { return basePoint_; }
    void setBasePoint(engine::Point point) { basePoint_ = point; }

    // A line from here to the next cell.
    void Draw(const LineSymbol& next, const LineColor& color) const;
    // A level stub from here, to the left when `length` is negative.
    void DrawExtended(float length, const LineColor& color) const;

private:
    engine::Point basePoint_;
};

}  // namespace veltrano
