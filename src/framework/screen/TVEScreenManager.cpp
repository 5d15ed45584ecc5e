/*
 * Runs a bounded stack of screens: it adds and removes them, steps and draws them, and passes
 * input on. The update of a frame does one of three things: it removes one exiting screen, steps
 * the running transition, or updates the stack. Drawing goes through the stack, then the
 * transition, then the black borders. The stack is changed under the mutex because the home key
 * uses it from another thread; the other readers take no lock, so they must run on the thread that
 * changes it.
 */
#include "framework/screen/TVEScreenManager.h"

#include <algorithm>
#include <cmath>

#include "Notifications.h"
#include "engine/graphics/Primitives.h"
#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/services/TVENotificationCenter.h"

namespace tolvane {

using engine::Ref;

namespace {

// Artwork reaches this many design pixels beyond each side of the design area.
constexpr int kArtworkOverhang = 88;

// Null while the transition is idle, so callers can test for it and use it in one step.
TVELoadingScreen* RunningTransition() {
    TVELoadingScreen* transition = TVELoadingScreen::GetInstance();
    return transition->IsLoadingSomething() ? transition : nullptr;
}

}  // namespace

TVEScreenManager::TVEScreenManager() {
    // The other end of HandleBackButton, which only posts, so the key is handled where
    // notifications are delivered and not on the thread that reported it.
    observations_.Add(notification::kBackButton, [this] { HandleBackButtonNotification(); });
}

void TVEScreenManager::AddScreen(Ref<TVEGameScreen> screen) {
    if (screens_.size() >= kMaxScreens) {
        engine::LogFailure("AddScreen: the stack already holds %zu screens", screens_.size());
        return;
    }
    if (TVEGameScreen* covered = TopScreen()) covered->active_ = false;
    // A screen that has exited before may be pushed again; with the flag still set, the next
    // Update would remove it.
    screen->exiting_ = false;
    // Loaded before the lock is taken and before it joins the stack, so the home key neither waits
    // for the loading nor reaches a half-loaded screen. A screen pushed from inside this call ends
    // up beneath this one.
    screen->LoadContent();

    const engine::Lock lock(stackMutex_);
    screens_.push_back(std::move(screen));
    ActivateTopScreen();
}

// Works from the bottom up, so the top screen stays active until it is the last to go.
void TVEScreenManager::RemoveAllScreens() {
    while (!screens_.empty()) RemoveScreen(0);
}

void TVEScreenManager::Update(int64_t millisecondsSinceEpoch) {
    // A removal uses up the whole update: two exiting screens take two frames, and neither the
    // transition nor the other screens advance meanwhile.
    if (RemoveExitingScreen()) return;
    if (TVELoadingScreen* transition = RunningTransition()) {
        transition->Update(millisecondsSinceEpoch);
        return;
    }
    // By index, here and below: a screen may push another.
    for (size_t i = 0; i < screens_.size(); ++i) screens_[i]->Update(millisecondsSinceEpoch);
}

void TVEScreenManager::Draw() {
    for (size_t i = 0; i < screens_.size(); ++i) screens_[i]->Draw();
    if (TVELoadingScreen* transition = RunningTransition()) transition->Draw();
    // Last, so that it also covers what the screens and the transition drew beyond the artwork's
    // edge.
    DrawBlackFrame();
}

void TVEScreenManager::HandleTouchAtX(int x, int y) {
    HandleTouch(&TVEGameScreen::HandleTouchAtX, x, y);
}

void TVEScreenManager::HandleTouchMoveAtX(int x, int y) {
    HandleTouch(&TVEGameScreen::HandleTouchMoveAtX, x, y);
}

void TVEScreenManager::HandleTouchEndAtX(int x, int y) {
    HandleTouch(&TVEGameScreen::HandleTouchEndAtX, x, y);
}

void TVEScreenManager::HandlePinchZoom(float zoom, engine::Point midpoint, int unused) {
    if (TVEGameScreen* top = TopScreen()) top->HandlePinchZoom(zoom, midpoint, unused);
}

void TVEScreenManager::HandleShaderReset() {
    for (const auto& screen : screens_) screen->HandleShaderReset();
}

void TVEScreenManager::HandleBackButton() { Post(notification::kBackButton); }

void TVEScreenManager::HandleHomeButton() {
    // Held until the handler returns, so RemoveScreen cannot take the screen off the stack, and
    // then unload it, while it is in use here.
    const engine::Lock lock(stackMutex_);
    if (TVEGameScreen* screen = InputScreen()) screen->HandleHomeButton();
}

TVEGameScreen* TVEScreenManager::InputScreen() const {
    TVEGameScreen* transition = RunningTransition();
    return transition ? transition : TopScreen();
}

void TVEScreenManager::HandleTouch(void (TVEGameScreen::*handler)(int, int), int x, int y) {
    // The conversion for all three touch events is here, so screens receive design coordinates and
    // not window pixels.
    const DesignPoint point = EngineUtils::GetInstance()->WindowToDesign(x, y);
    if (TVEGameScreen* screen = InputScreen()) (screen->*handler)(point.x, point.y);
}

void TVEScreenManager::HandleBackButtonNotification() {
    if (TVEGameScreen* screen = InputScreen()) screen->HandleBackButton();
}

bool TVEScreenManager::RemoveExitingScreen() {
    const auto exiting = std::ranges::find_if(screens_, &TVEGameScreen::IsExiting);
    if (exiting == screens_.end()) return false;
    // Only the lowest exiting screen goes; the iterator is not used again, since erasing
    // invalidates it.
    RemoveScreen(exiting - screens_.begin());
    return true;
}

void TVEScreenManager::RemoveScreen(size_t index) {
    // Off the stack first, so that the home key cannot reach a screen that is being taken apart.
    const Ref<TVEGameScreen> screen = screens_[index];
    {
        const engine::Lock lock(stackMutex_);
        screens_.erase(screens_.begin() + index);
        ActivateTopScreen();
    }
    // The local reference keeps the screen alive after the erase, and the lock is already
    // released, so slow unloading does not hold up the home key.
    screen->UnloadContent();
}

// Call it with the stack mutex held, after each change of the stack. Exactly the last screen ends
// up active.
void TVEScreenManager::ActivateTopScreen() {
    for (const auto& screen : screens_) screen->active_ = screen == TopScreen();
}

void TVEScreenManager::DrawBlackFrame() {
    const EngineUtils& metrics = *EngineUtils::GetInstance();
    const int width = metrics.windowWidth;
    const int height = metrics.windowHeight;
    const int overhang = static_cast<int>(metrics.getResolutionHandler() * kArtworkOverhang);
    // The artwork hides part of the side margin. At a scale of 0.5 it reaches 44 pixels out, so a
    // margin of 60 leaves strips of 16, while a margin of 30 gives -14, which DrawFilledPoly
    // skips.
    const int side = metrics.getscreenWidthOffset() - overhang;
    const int band = metrics.getscreenHeightOffset();
    // The margin is rounded down, so more than that may be left above the design area.
    const engine::Point designTop{0, static_cast<float>(metrics.logicalHeight)};
    // Window y runs upward, so the upper strip spans from here to the window's height: with a
    // height of 1000 and a top at 951 it is 49 pixels high.
    const int top = std::lround(metrics.DesignToWindow(designTop).y);

    DrawFilledPoly(0, 0, side, height);
    DrawFilledPoly(width - side, 0, side, height);
    DrawFilledPoly(0, 0, width, band);
    DrawFilledPoly(0, top, width, height - top);
}

void TVEScreenManager::DrawFilledPoly(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    engine::Primitives::DrawSolidRect({static_cast<float>(x), static_cast<float>(y),
                                       static_cast<float>(width), static_cast<float>(height)},
                                      engine::kBlack);
}

void PushScreen(Ref<TVEGameScreen> screen) {
    EngineUtils::GetInstance()->screenManager->AddScreen(std::move(screen));
}

}  // namespace tolvane
