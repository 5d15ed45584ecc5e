/*
 * Draws the segments of a payline between cell centres; a stub is a segment to a temporary end
 * point at the same height, so both go through `Draw`.
 */
#include "slotengine/reels/LineSymbol.h"

#include "framework/display/GLUtils.h"
#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {

void LineSymbol::Draw(const LineSymbol& next, const LineColor& color) const {
    tolvane::GLUtils::DrawLine(basePoint_.x, basePoint_.y, next.basePoint_.x, next.basePoint_.y,
                               color.getLineColor(), SlotEngineConstants::lineWidth);
}

void LineSymbol::DrawExtended(float length, const LineColor& color) const {
    LineSymbol end;
    end.setBasePoint(basePoint_ + engine::Offset{length, 0});
    Draw(end, color);
}

}  // namespace veltrano
