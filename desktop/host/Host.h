#pragma once

#include "engine/core/Geometry.h"
#include "host/JavaShell.h"

namespace desktop {

// The running game, and the entries by which a window or a script acts on it. It starts the game
// on the current GL context, and when it goes lets the requests in flight finish.
class Host {
public:
    Host(JavaShell& shell, int width, int height);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    void RenderFrame() { shell_.RenderFrame(); }
    // After the GL context was lost and made anew.
    void SurfaceRecreated();

    // One finger, in window pixels with y downward.
    void Touch(engine::TouchPhase phase, engine::Point pixel);
    void PressBack() { shell_.PressBack(); }

    // Either does nothing when the game is there already.
    void EnterBackground();
    void EnterForeground();
    bool InBackground() const { return inBackground_; }

private:
    static void FinishRequests();

    JavaShell& shell_;
    int width_;
    int height_;
    bool inBackground_ = false;
};

}  // namespace desktop
