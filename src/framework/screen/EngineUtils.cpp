/*
 * Works out how the design area sits in the window and converts points both ways with the
 * resulting ratio and margins. One shared instance holds this state, so `SetMetrics` has to run
 * before either conversion means anything.
 */
#include "framework/screen/EngineUtils.h"

#include <algorithm>
#include <cmath>

#include "framework/screen/TVEScreenManager.h"

namespace tolvane {

EngineUtils::EngineUtils() : screenManager(engine::MakeRef<TVEScreenManager>()) {}

EngineUtils* EngineUtils::GetInstance() {
    static auto* instance = new EngineUtils;
    return instance;
}

void EngineUtils::SetMetrics(engine::Size window, engine::Size design) {
    windowWidth = static_cast<int>(window.width);
    windowHeight = static_cast<int>(window.height);
    // `PixelsPerPoint` depends on the HD flag, so that flag must be set before this runs.
    logicalWidth = static_cast<int>(design.width) / PixelsPerPoint();
    logicalHeight = static_cast<int>(design.height) / PixelsPerPoint();

    // The smaller ratio keeps the whole design area visible. A 1136x640 window with a 960x640
    // design gives ratio 1 and side margins of 88; on an HD display, window x 568 then becomes
    // (568 - 88) / 1 / 2 = 240.
    const float ratio = std::min(window.width / design.width, window.height / design.height);
    setResolutionHandler(ratio);
    setscreenWidthOffset(static_cast<int>((window.width - ratio * design.width) / 2));
    setscreenHeightOffset(static_cast<int>((window.height - ratio * design.height) / 2));
}

DesignPoint EngineUtils::WindowToDesign(int x, int y) const {
    return {static_cast<int>((x - screenWidthOffset_) / resolutionRatio_ / PixelsPerPoint()),
            static_cast<int>((y - screenHeightOffset_) / resolutionRatio_ / PixelsPerPoint())};
}

engine::Point EngineUtils::DesignToWindow(engine::Point point) const {
    const float scale = resolutionRatio_ * PixelsPerPoint();
    return {screenWidthOffset_ + point.x * scale, screenHeightOffset_ + point.y * scale};
}

bool EngineUtils::iPadMode() const {
    return platform_ == PLATFORMS::IPad && (windowWidth == 1024 || windowWidth == 2048);
}

void EngineUtils::ResetScreenToOriginalSize() {
    screenZoom_ = 1;
    camera_ = {};
}

float EngineUtils::FollowValue(float current, float target, float divisor) {
    // With divisor 20, a step from 100 towards 200 gives 105.
    return std::abs(target - current) < 2 ? target : current + (target - current) / divisor;
}

void EngineUtils::Launch() const {
    if (launch_) launch_();
}

}  // namespace tolvane
