/*
 * Picks random line colours and draws lines given in design points. The line colours build on the
 * pale ones by scaling two of the three components. Drawing converts both ends to window pixels,
 * but takes the width as it is.
 */
#include "slotengine/presentation/LinePen.h"

#include <cmath>
#include <cstdlib>

#include "framework/display/GLUtils.h"
#include "framework/screen/EngineUtils.h"
#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {
namespace {

using SlotEngineConstants::componentEmphasis;
using SlotEngineConstants::componentVariance;

float RandomComponent() {
    // The remainder is below the variance, so a variance of 100 gives 155 to 254 before the
    // division, and the full 255 is not reached.
    return static_cast<float>(255 - componentVariance + lrand48() % componentVariance) / 255;
}

}  // namespace

engine::Color RandomPaleColor() {
    return {RandomComponent(), RandomComponent(), RandomComponent()};
}

engine::Color RandomLineColor() {
    engine::Color color = RandomPaleColor();
    const long strongest = lrand48() % 3;
    // The two components that were not picked are scaled: if `strongest` is 1, red and blue change
    // and green stays.
    if (strongest != 0) color.red *= componentEmphasis;
    if (strongest != 1) color.green *= componentEmphasis;
    if (strongest != 2) color.blue *= componentEmphasis;
    return color;
}

void DrawDesignLine(engine::Point from, engine::Point to, engine::Color color, float width) {
    const auto* metrics = tolvane::EngineUtils::GetInstance();
    const engine::Point start = metrics->DesignToWindow(from);
    const engine::Point end = metrics->DesignToWindow(to);
    // Cut to whole pixels after the conversion, so 10.9 becomes 10.
    tolvane::GLUtils::DrawLine(std::trunc(start.x), std::trunc(start.y), std::trunc(end.x),
                               std::trunc(end.y), color, width);
}

}  // namespace veltrano
