/*
 * Turns engine callbacks into calls on the screen stack. Entering sets up the metrics and shaders
 * and then launches the game; after that, each drawn frame delivers notifications, advances
 * tweens, and updates and draws the screens. Touches are flipped to y upward and passed on, except
 * that two or more fingers moving together become a zoom. The list of active touches decides
 * between the two.
 */
#include "framework/screen/TVEGameLayer.h"

#include <algorithm>
#include <cmath>

#include "Notifications.h"
#include "engine/app/Director.h"
#include "engine/system/Clock.h"
#include "framework/display/TVEShaderCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/display/TVETweener.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "framework/services/TVENotificationCenter.h"
#include "framework/services/Tweener.h"

namespace tolvane {

using engine::Touches;

namespace {

// At two pixels per point this makes a logical area of 480x320 design points.
constexpr engine::Size kDesignPixels{960, 640};
// Spreading two fingers 200 pixels further apart adds 0.5 to the zoom.
constexpr float kPinchPixelsPerZoom = 400;

TVEScreenManager& Screens() { return *EngineUtils::GetInstance()->screenManager; }

}  // namespace

TVEGameLayer::TVEGameLayer() { observations_.Add(notification::kResetShader, &ResetShader); }

void TVEGameLayer::OnEnter() {
    SetTouchEnabled(true);
    const engine::Size window = engine::Director::Instance().WindowSize();
    // `IdentifyDeviceWithFrame` is an argument here, so it has run, and set the HD flag, before
    // `SetMetrics` reads that flag. An override that sets the flag itself keeps this order.
    EngineUtils::GetInstance()->SetMetrics(window, IdentifyDeviceWithFrame(window));
    TVEShaderCache::sharedShaderCache();  // Builds the programs before any screen needs them.
    EngineUtils::GetInstance()->Launch();
}

void TVEGameLayer::Draw() {
    if (getShouldResetShader()) {
        // Cleared before the reset, so a request made during it would hold for the next frame.
        setShouldResetShader(false);
        ResetShader();
    }
    // Notifications and tweens come before the screens, so what they change shows in this same
    // frame.
    TVENotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    Tweener::UpdateTweens();
    TVETweener::UpdateTweens();
    Screens().Update(getAbsoluteTime());
    Screens().Draw();
}

void TVEGameLayer::TouchesBegan(const Touches& touches) {
    activeTouches_.insert(activeTouches_.end(), touches.begin(), touches.end());
    if (activeTouches_.size() >= 2) {
        // The starting distance is recorded here so that the first pinch step measures only
        // movement since the second finger came down. The touches of this event are not passed to
        // the screens.
        lastPinchDistance_ = PinchDistance();
        return;
    }
    for (const auto& touch : touches) {
        const auto [x, y] = InWindow(*touch);
        Screens().HandleTouchAtX(x, y);
    }
}

void TVEGameLayer::TouchesMoved(const Touches& touches) {
    const auto isActive = [this](const auto& touch) { return IsActive(touch); };
    // Asks that every moved touch is a known one, since the pinch is measured from the active list
    // and not from `touches`.
    if (activeTouches_.size() >= 2 && std::ranges::all_of(touches, isActive)) {
        StepPinch();
        return;
    }
    for (const auto& touch : touches) {
        const auto [x, y] = InWindow(*touch);
        Screens().HandleTouchMoveAtX(x, y);
    }
}

void TVEGameLayer::TouchesEnded(const Touches& touches) {
    for (const auto& touch : touches) {
        const auto [x, y] = InWindow(*touch);
        Screens().HandleTouchEndAtX(x, y);
        std::erase(activeTouches_, touch);
    }
}

engine::Size TVEGameLayer::IdentifyDeviceWithFrame(engine::Size) {
    EngineUtils::GetInstance()->setIsHDDisplay(true);
    return kDesignPixels;
}

int64_t TVEGameLayer::getAbsoluteTime() { return engine::Clock::Microseconds() / 1000; }

TVEGameLayer::WindowPoint TVEGameLayer::InWindow(const engine::Touch& touch) {
    const auto [x, y] = touch.locationInView;
    // With a window height of 640, a touch at y 100 from the top becomes 540 from the bottom.
    return {static_cast<int>(x), static_cast<int>(EngineUtils::GetInstance()->windowHeight - y)};
}

void TVEGameLayer::ResetShader() { TVETextureCache::ResetShader(); }

bool TVEGameLayer::IsActive(const engine::Ref<engine::Touch>& touch) const {
    return std::ranges::count(activeTouches_, touch) > 0;
}

// Needs at least two active touches, as does `PinchDistance`; further fingers are ignored.
engine::Point TVEGameLayer::PinchMidpoint() const {
    const engine::Point a = activeTouches_[0]->locationInView;
    const engine::Point b = activeTouches_[1]->locationInView;
    return {(a.x + b.x) / 2, EngineUtils::GetInstance()->windowHeight - (a.y + b.y) / 2};
}

float TVEGameLayer::PinchDistance() const {
    const auto [dx, dy] = activeTouches_[0]->locationInView - activeTouches_[1]->locationInView;
    return std::hypot(dx, dy);
}

void TVEGameLayer::StepPinch() {
    const float distance = PinchDistance();
    // Adds only the change since the last step: from zoom 1, a distance growing from 200 to 280
    // asks for 1 + 80 / 400 = 1.2.
    const float zoom = EngineUtils::GetInstance()->getScreenZoomFactor() +
                       (distance - lastPinchDistance_) / kPinchPixelsPerZoom;
    Screens().HandlePinchZoom(zoom, PinchMidpoint(), 1);
    // Stored even when the screen ignores the zoom, so a refused change does not pile up for
    // later.
    lastPinchDistance_ = distance;
}

}  // namespace tolvane
