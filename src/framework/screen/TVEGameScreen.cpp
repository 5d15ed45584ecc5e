/*
 * Gives screens their shared camera handling, coordinate conversions and sound calls. Drags and
 * pinches move the camera, which is then clamped to the world's edges. Camera, zoom and world size
 * live in `EngineUtils` and not in the screen, so they outlast it and the next screen finds them
 * as they were left.
 */
#include "framework/screen/TVEGameScreen.h"

#include "engine/audio/AudioEngine.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVELoadingScreen.h"

namespace tolvane {

using engine::AudioEngine;
using engine::Point;

namespace {

// Each pinch step covers one twentieth of the way to its target.
constexpr float kCameraLag = 20;
// A finger that has only just come down is not scrolling yet.
constexpr int kMovesBeforeScrolling = 3;

EngineUtils& View() { return *EngineUtils::GetInstance(); }

}  // namespace

TVEGameScreen::TVEGameScreen() = default;

// The members of a subclass have given their textures back by now, so this frees those too.
TVEGameScreen::~TVEGameScreen() {
    // Children and preloaded textures go first, so that the clean-up finds them no longer in use.
    removeAllDisplayChildren();
    preloadedTextures_.clear();
    TVETextureCache::CleanUpTextures();
}

void TVEGameScreen::HandleTouchMoveAtX(int x, int y) { HandleScreenScrolling(x, y); }

void TVEGameScreen::HandleTouchEndAtX(int, int) {
    // The count starts again for the next finger, whose first moves must not be measured from
    // where this one left off.
    scrollMoves_ = 0;
    lastScroll_ = {};
}

void TVEGameScreen::HandlePinchZoom(float zoom, Point midpoint, int) {
    if (!zoomEnabled_) return;
    View().setScreenZoomFactor(zoom);
    // The target is the midpoint scaled by the new zoom: at zoom 1.5 and midpoint x 400 it is 600,
    // so a camera at 100 moves to 125.
    View().setCameraX(EngineUtils::FollowValue(View().getCameraX(), zoom * midpoint.x, kCameraLag));
    View().setCameraY(EngineUtils::FollowValue(View().getCameraY(), zoom * midpoint.y, kCameraLag));
    ClampCamera();
}

void TVEGameScreen::HandleScreenScrolling(float x, float y) {
    if (!scrollEnabled_) return;
    const Point previous = std::exchange(lastScroll_, {x, y});
    // The first two moves only record the position. From the third on, the camera moves against
    // the finger: a drag from x 100 to 110 takes 10 off camera x.
    if (++scrollMoves_ < kMovesBeforeScrolling) return;
    View().setCameraX(View().getCameraX() - (x - previous.x));
    View().setCameraY(View().getCameraY() - (y - previous.y));
    ClampCamera();
}

void TVEGameScreen::HandleHomeButton() {
    StopAllSoundEffects();
    PauseBackgroundMusic();
}

void TVEGameScreen::RevealScreen() {
    TVELoadingScreen::GetInstance()->RevealScreen();
    revealed_ = true;
}

float TVEGameScreen::Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

void TVEGameScreen::ClampCamera() {
    EngineUtils& view = View();
    const float zoom = view.getScreenZoomFactor();
    // The camera is measured in zoomed units, so the world's width is scaled before the visible
    // width is taken off. A world 480 wide seen through 480 points leaves no room at zoom 1, and a
    // range of 0 to 480 at zoom 2.
    view.setCameraX(Clamp(view.getCameraX(), 0, zoom * view.getWorldWidth() - view.logicalWidth));
    view.setCameraY(Clamp(view.getCameraY(), 0, zoom * view.getWorldHeight() - view.logicalHeight));
}

// The zoom must not be zero. With zoom 2 and camera x 100, screen x 50 is world x 75, and
// `WorldToScreen` turns 75 back into 50.
Point TVEGameScreen::ScreenToWorld(Point point) {
    const float zoom = View().getScreenZoomFactor();
    return {(point.x + View().getCameraX()) / zoom, (point.y + View().getCameraY()) / zoom};
}

Point TVEGameScreen::WorldToScreen(Point point) {
    const float zoom = View().getScreenZoomFactor();
    return {point.x * zoom - View().getCameraX(), point.y * zoom - View().getCameraY()};
}

Point TVEGameScreen::ConvertTouch(const engine::Touch& touch) {
    using enum TVE_UI_INTERFACE_ORIENTATION;
    const auto [x, y] = touch.locationInView;
    const float width = View().windowWidth;
    const float height = View().windowHeight;
    // In a 960x640 window, a touch at (100, 50) becomes (100, 590) for LandscapeLeft, (860, 50)
    // for LandscapeRight, (50, 100) for Portrait and (590, 860) for UpsideDown.
    switch (View().getTVEUIInterfaceOrientation()) {
        case LandscapeRight: return {width - x, y};
        case Portrait: return {y, x};
        case UpsideDown: return {height - y, width - x};
        default: return {x, height - y};
    }
}

void TVEGameScreen::PlayBackgroundMusic(const std::string& file, bool loop) {
    AudioEngine::PlayMusic(file, loop);
}

void TVEGameScreen::StopBackgroundMusic() { AudioEngine::StopMusic(); }

void TVEGameScreen::PauseBackgroundMusic() { AudioEngine::PauseMusic(); }

void TVEGameScreen::ResumeBackgroundMusic() { AudioEngine::ResumeMusic(); }

unsigned TVEGameScreen::PlaySoundEffect(const std::string& file) {
    return AudioEngine::PlayEffect(file);
}

void TVEGameScreen::StopSoundEffect(unsigned effect) { AudioEngine::StopEffect(effect); }

void TVEGameScreen::StopAllSoundEffects() { AudioEngine::StopAllEffects(); }

void TVEGameScreen::PauseAllSoundEffects() { AudioEngine::PauseAllEffects(); }

void TVEGameScreen::ResumeAllSoundEffects() { AudioEngine::ResumeAllEffects(); }

TVEGameScreen::TextureNames TVEGameScreen::WithSheets(TextureNames names) {
    for (const std::string& name : names) {
        // The sheets are read as soon as the transition asks for the names, before it loads the
        // textures themselves.
        TVESpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(name, false);
    }
    return names;
}

TVETexture2D* TVEGameScreen::PreloadedTexture(size_t index) const {
    // The transition appends one texture at a time in name order, so an index past the end is one
    // that has not been loaded.
    return index < preloadedTextures_.size() ? preloadedTextures_[index].get() : nullptr;
}

}  // namespace tolvane
