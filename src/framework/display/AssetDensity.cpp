/*
 * Reads the HD form on an HD display, and elsewhere when halving is supported and not skipped.
 */
#include "framework/display/AssetDensity.h"

#include "framework/screen/EngineUtils.h"

namespace tolvane {

AssetDensity::AssetDensity(bool skipHalfSize) {
    const EngineUtils& screen = *EngineUtils::GetInstance();
    isHd = screen.getIsHDDisplay() || (screen.getAutoNonRetinaTextureSupport() && !skipHalfSize);
}

}  // namespace tolvane
