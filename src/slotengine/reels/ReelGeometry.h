#pragma once

#include "engine/core/Geometry.h"

namespace veltrano {

// Where the cells of the reel window lie, in design points.
struct ReelGeometry {
    engine::Point origin;  // The centre of the top-left cell.
    float columnPitch = 0;
    float rowPitch = 0;

    constexpr engine::Point CellCentre(int reel, int row) const {
        return {origin.x + static_cast<float>(reel) * columnPitch,
                origin.y - static_cast<float>(row) * rowPitch};
    }
};

}  // namespace veltrano
