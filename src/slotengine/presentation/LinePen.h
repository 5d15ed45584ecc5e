#pragma once

#include "engine/core/Geometry.h"

// What the lines over the reels have in common: their colours and their way to the window.
namespace veltrano {

// Every component is bright, at random.
engine::Color RandomPaleColor();
// A pale colour in which one component stands out.
engine::Color RandomLineColor();

// Both ends are in design points, the width is in window pixels.
void DrawDesignLine(engine::Point from, engine::Point to, engine::Color color, float width);

}  // namespace veltrano
