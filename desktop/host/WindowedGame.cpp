/*
 * Runs the game's main loop: it renders the frames that are due, updates the title, shows alerts,
 * sleeps until the next frame and then handles the input that has gathered. Shell events arrive
 * through a callback in the middle of the game's own calls, so they only join a queue there and
 * are shown between frames. In the background the loop renders nothing and waits for window
 * events.
 */
#include "host/WindowedGame.h"

#include <SDL.h>

#include <thread>

#include "engine/app/Director.h"
#include "engine/core/Text.h"
#include "engine/graphics/Graphics.h"

namespace desktop {

using Seconds = std::chrono::duration<double>;
using engine::TouchPhase;

namespace {

constexpr char kTitle[] = "Virod Of Brimhaul";
// A machine that falls further behind than this slows the game down instead.
constexpr int kMaxFramesPerPicture = 3;

engine::Point At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// Members start in the order of their declaration. The event queue exists before the shell that
// fills it, and the window has made its GL context current before the host starts, with the size
// that the window really got.
WindowedGame::WindowedGame(const HostOptions& options)
    : window_(kTitle, options.width, options.height),
      installation_(
          options, {.onEvent = [this](const ShellEvent& event) { shellEvents_.push_back(event); }}),
      host_(installation_.shell(), window_.width(), window_.height()) {}

void WindowedGame::Run() {
    while (!closed_ && !installation_.shell().QuitRequested()) {
        if (host_.InBackground()) {
            // With a null argument the event stays in the queue, for the poll below to take.
            SDL_WaitEvent(nullptr);
        } else {
            RenderDueFrames();
            ShowStatistics();
            ShowAlerts();
            window_.KeepScreenOn(installation_.shell().KeepsScreenOn());
            std::this_thread::sleep_until(nextFrame_);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    }
}

void WindowedGame::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which must not count as more presses.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) host_.PressBack();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) host_.EnterBackground();
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) host_.EnterForeground();
            break;
        default: HandleMouse(event);
    }
}

// The left button is the finger, so motion without it is no touch.
void WindowedGame::HandleMouse(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if ((down || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT) {
        host_.Touch(down ? TouchPhase::Began : TouchPhase::Ended,
                    At(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        host_.Touch(TouchPhase::Moved, At(event.motion.x, event.motion.y));
    }
}

void WindowedGame::RenderDueFrames() {
    const auto interval = std::chrono::duration_cast<RealTime::duration>(
        Seconds(engine::Director::Instance().FrameInterval()));
    const auto now = RealTime::now();
    // With an interval of 20 ms, a next frame due 100 ms ago moves to 40 ms ago. The loop then
    // renders those due 40, 20 and 0 ms ago, three in all, and the rest are dropped.
    nextFrame_ = std::max(nextFrame_, now - interval * (kMaxFramesPerPicture - 1));
    if (nextFrame_ > now) return;

    for (; nextFrame_ <= now; nextFrame_ += interval) {
        host_.RenderFrame();
        ++framesCounted_;
    }
    // One swap, however many frames were caught up.
    window_.Present();
}

void WindowedGame::ShowStatistics() {
    // Counting goes on while the statistics are hidden, so the first figure shown afterwards is an
    // average over that time too. 90 frames in 1.5 seconds show as 60.
    const Seconds elapsed = RealTime::now() - countingSince_;
    if (elapsed.count() < 1 || !engine::Director::Instance().ShowsStatistics()) return;

    window_.SetTitle(engine::Format("%s (%.0f frames a second, %d draws)", kTitle,
                                    framesCounted_ / elapsed.count(),
                                    engine::Graphics::DrawCalls()));
    countingSince_ = RealTime::now();
    framesCounted_ = 0;
}

// Between frames, since a message box blocks.
void WindowedGame::ShowAlerts() {
    // The queue is emptied before the loop, so an event that arrives during it waits for the next
    // round and cannot disturb the iteration.
    for (const ShellEvent& event : std::exchange(shellEvents_, {})) {
        PrintShellEvent(event);
        const auto& details = event.details;
        if (event.kind == "alert" || event.kind == "composer") {
            window_.Ask(details[0], details[1], "OK");
        } else if (event.kind == "update" && window_.Ask(details[0], details[1], details[2])) {
            installation_.shell().OpenAddress(details[3]);
        }
    }
}

}  // namespace desktop
