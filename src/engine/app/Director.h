#pragma once

#include <vector>

#include "engine/app/GLView.h"
#include "engine/app/Scene.h"

namespace engine {

// Runs the one scene: draws it when the shell asks for a frame, and hands it the touches.
class Director {
public:
    static Director& Instance();

    void SetView(GLView& view);
    Size WindowSize() const { return view_ ? view_->FrameSize() : Size{}; }

    // The host paces the frames by this, and shows the statistics in the window's title.
    double FrameInterval() const { return frameInterval_; }
    void SetFrameInterval(double seconds) { frameInterval_ = seconds; }
    bool ShowsStatistics() const { return showsStatistics_; }
    void ShowStatistics(bool show) { showsStatistics_ = show; }

    // Enters the scene at once.
    void RunScene(Ref<Scene> scene);

    // No touch begins on a paused scene; while the animation is stopped it is not drawn.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void StopAnimation() { animating_ = false; }
    void StartAnimation() { animating_ = true; }

    void DrawFrame();
    void HandleTouches(TouchPhase phase, const std::vector<Pointer>& pointers);

private:
    GLView* view_ = nullptr;
    Ref<Scene> scene_;
    double frameInterval_ = 1.0 / 60;
    bool showsStatistics_ = false;
    bool paused_ = false;
    bool animating_ = true;
};

}  // namespace engine
