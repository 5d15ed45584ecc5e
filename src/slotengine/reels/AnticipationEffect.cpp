/*
 * Frames one reel, either with animated edge pieces, each drawn on two opposite sides, or with a
 * plain box when neither piece is set. The margin and the cell centres decide where everything
 * stands, with y growing upward. Setting a piece replaces the whole object, so its animation
 * starts afresh.
 */
#include "slotengine/reels/AnticipationEffect.h"

#include <cmath>

#include "framework/screen/EngineUtils.h"
#include "slotengine/evaluation/SlotEngineConstants.h"
#include "slotengine/presentation/LinePen.h"

namespace veltrano {
namespace {

constexpr float kEdgeSpeed = 0.1f;
constexpr float kGapBetweenReels = 10;

engine::Ref<tolvane::TVEBasicObject> MakeEdge(const std::string& animation) {
    auto edge = engine::MakeRef<tolvane::TVEBasicObject>();
    edge->PlayAnimationWithName(animation, kEdgeSpeed);
    return edge;
}

// Half the width that the frame takes round a reel's symbols, in whole points.
int Margin(const ReelGeometry& geometry) {
    // The cast drops the fraction: a pitch of 175 gives 82.5 and so 82.
    return static_cast<int>((geometry.columnPitch - kGapBetweenReels) / 2);
}

// The box keeps the same distance from the symbols' centres on every side.
engine::Rect FrameRound(const ReelGeometry& geometry, int reel) {
    const auto margin = static_cast<float>(Margin(geometry));
    const engine::Point bottom = geometry.CellCentre(reel, SlotEngineConstants::numRows - 1);
    // The bottom row has the lowest y, so the box grows upward from it. Three rows with a pitch of
    // 100, a top centre at 400 and a margin of 80 give a bottom edge at 120 and a height of 360.
    return {bottom.x - margin, bottom.y - margin, 2 * margin,
            geometry.origin.y - bottom.y + 2 * margin};
}

void DrawAt(tolvane::TVEBasicObject& edge, float x, float y) {
    edge.SetCenter(x, y);
    edge.Draw();
}

void DrawFlickeringBox(engine::Rect frame) {
    const auto* metrics = tolvane::EngineUtils::GetInstance();
    // Picked anew on each call, which is what makes the box flicker.
    const engine::Color color = RandomPaleColor();
    const float width = SlotEngineConstants::lineWidth * metrics->PixelsPerPoint();
    const float right = frame.x + frame.width;
    const float top = frame.y + frame.height;
    const engine::Point corners[] = {
        {frame.x, frame.y}, {right, frame.y}, {right, top}, {frame.x, top}};
    // The remainder leads the last corner back to the first and so closes the box.
    for (size_t corner = 0; corner < std::size(corners); ++corner) {
        DrawDesignLine(corners[corner], corners[(corner + 1) % std::size(corners)], color, width);
    }
}

}  // namespace

void AnticipationEffect::SetSide(const std::string& animation) { side_ = MakeEdge(animation); }

void AnticipationEffect::SetTopBottom(const std::string& animation) {
    topBottom_ = MakeEdge(animation);
}

// The edges' pictures carry their own glow, so they stand closer to the symbols than the box.
void AnticipationEffect::Draw(const ReelGeometry& geometry, int reel) {
    const int margin = Margin(geometry);
    const engine::Point top = geometry.CellCentre(reel, 0);
    const float height = static_cast<float>(SlotEngineConstants::numRows - 1) * geometry.rowPitch;
    if (side_) {
        // One object serves both sides, moved before each drawing. The height is halved to centre
        // it on the column.
        DrawAt(*side_, top.x - static_cast<float>(margin), top.y - height / 2);
        DrawAt(*side_, top.x + static_cast<float>(margin), top.y - height / 2);
    }
    if (topBottom_) {
        // Whole-number division: a margin of 81 gives 40.
        const auto half = static_cast<float>(margin / 2);
        DrawAt(*topBottom_, top.x, top.y + half);
        DrawAt(*topBottom_, top.x, top.y - half - height);
    }
    // Either piece alone is enough to suppress the box.
    if (!side_ && !topBottom_) DrawFlickeringBox(FrameRound(geometry, reel));
}

}  // namespace veltrano
