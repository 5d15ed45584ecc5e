#pragma once

#include <chrono>
#include <vector>

#include "host/Host.h"
#include "host/Installation.h"
#include "host/Window.h"

union SDL_Event;

namespace desktop {

// The game in a window: the mouse is a finger, Escape the back key, and minimising the window
// sends the game to the background.
class WindowedGame {
public:
    explicit WindowedGame(const HostOptions& options);

    // Returns when the window is closed or the game quits.
    void Run();

private:
    using RealTime = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void RenderDueFrames();
    void ShowStatistics();
    void ShowAlerts();

    std::vector<ShellEvent> shellEvents_;
    Window window_;
    Installation installation_;
    Host host_;
    bool closed_ = false;
    RealTime::time_point nextFrame_ = RealTime::now();
    RealTime::time_point countingSince_ = RealTime::now();
    int framesCounted_ = 0;
};

}  // namespace desktop
