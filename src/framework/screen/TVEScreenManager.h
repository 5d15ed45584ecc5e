#pragma once

#include <cstdint>
#include <vector>

#include "engine/system/Mutex.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Observations.h"

namespace tolvane {

// The stack of screens. All are updated and drawn, bottom first; only the top one gets input.
// While the transition runs, it takes the place of the screens for updates and input.
class TVEScreenManager : public engine::Object {
public:
    static constexpr size_t kMaxScreens = 10;

    TVEScreenManager();

    // Loads the screen at once and puts it on top. A full stack refuses it.
    void AddScreen(engine::Ref<TVEGameScreen> screen);
    void RemoveAllScreens();
    const std::vector<engine::Ref<TVEGameScreen>>& Screens() const { return screens_; }
    TVEGameScreen* TopScreen() const { return screens_.empty() ? nullptr : screens_.back().get(); }

    void Update(int64_t millisecondsSinceEpoch);
    void Draw();

    // In window pixels, y upward.
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    void HandlePinchZoom(float zoom, engine::Point midpoint, int unused);
    void HandleShaderReset();

    // Both may be called on any thread. The back key is handled in the next frame, the home key
    // at once.
    void HandleBackButton();
    void HandleHomeButton();

private:
    TVEGameScreen* InputScreen() const;
    void HandleTouch(void (TVEGameScreen::*handler)(int, int), int x, int y);
    void HandleBackButtonNotification();
    bool RemoveExitingScreen();
    void RemoveScreen(size_t index);
    void ActivateTopScreen();
    static void DrawBlackFrame();
    static void DrawFilledPoly(int x, int y, int width, int height);

    std::vector<engine::Ref<TVEGameScreen>> screens_;
    // Held to change the stack and, by the home key, to use it from another thread.
    engine::Mutex stackMutex_;
    Observations observations_;
};

// Shorthand for pushing a screen over the current ones.
void PushScreen(engine::Ref<TVEGameScreen> screen);

}  // namespace tolvane
