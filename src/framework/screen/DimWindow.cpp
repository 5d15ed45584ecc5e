/*
 * Reads the window's size anew on each call, so the black rectangle fits after a resize too.
 */
#include "framework/screen/DimWindow.h"

#include "engine/graphics/Primitives.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {

void DimWindow(float alpha) {
    const float width = EngineUtils::GetInstance()->windowWidth;
    const float height = EngineUtils::GetInstance()->windowHeight;
    engine::Primitives::DrawSolidRect({0, 0, width, height}, engine::kBlack.WithAlpha(alpha));
}

}  // namespace tolvane
