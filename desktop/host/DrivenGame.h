#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "host/Host.h"
#include "host/OffscreenSurface.h"

namespace desktop {

// The game without a window, moved frame by frame. Its clock moves a sixtieth of a second a frame
// and each frame waits for the requests in flight and for the images being decoded ahead, so one
// seed and one script give one game.
// Places are design points.
class DrivenGame {
public:
    // How long `Until` waits: two minutes of play.
    static constexpr int kPatienceFrames = 7200;

    // Sets the clock to a fixed date plus the seed, in seconds, and keeps the sound off the
    // speakers. Comes before the server and the shell are started.
    static void PrepareProcess(int64_t seed);

    // With one pixel, the game still lays out and draws for the whole size, at a fraction of the
    // cost.
    enum class Picture { Whole, OnePixel };

    DrivenGame(JavaShell& shell, int width, int height, Picture picture = Picture::Whole);

    void Wait(int frames = 1);
    // Steps until the condition holds; false when it never does.
    bool Until(const std::function<bool()>& condition, int maxFrames = kPatienceFrames);
    // The screen of that class name is on top and no transition runs.
    bool UntilScreen(const std::string& name);
    // That popup is in front and takes touches; −1 for none at all.
    bool UntilPopUp(int popUpID);

    // Each of these is followed by a frame.
    void Press(engine::Point point);
    void Move(engine::Point point);
    void Release(engine::Point point);
    void Tap(engine::Point point);
    void Drag(engine::Point from, engine::Point to, int frames);
    void Back();
    // Goes to the background and comes back that much later.
    void Away(int64_t seconds);
    void LoseContext();

    // `watcher` looks at the game once the requests of each frame have ended; null for none.
    void AfterEachFrame(std::function<void()> watcher) { watcher_ = std::move(watcher); }
    // `stopwatch` is told the real time of each frame, up to its last pixel and without the
    // waiting.
    using Stopwatch = std::function<void(std::chrono::nanoseconds)>;
    void TimeEachFrame(Stopwatch stopwatch) { stopwatch_ = std::move(stopwatch); }

    // For tests of races, and of servers that stall.
    void WaitForRequests(bool wait) { waitsForRequests_ = wait; }

    // The class name of the top screen, without its namespace; empty when there is none.
    static std::string ScreenName();
    static bool InTransition();
    // One line of JSON: screen, popup, user, coins, xp, level, machine.
    static std::string State();
    int64_t FrameCount() const { return frameCount_; }

    OffscreenSurface& surface() { return surface_; }
    Host& host() { return host_; }

private:
    void Settle();
    void Step();
    void Touch(engine::TouchPhase phase, engine::Point point);

    JavaShell& shell_;
    OffscreenSurface surface_;
    Host host_;
    int64_t frameCount_ = 0;
    bool waitsForRequests_ = true;
    std::function<void()> watcher_;
    Stopwatch stopwatch_;
};

}  // namespace desktop
