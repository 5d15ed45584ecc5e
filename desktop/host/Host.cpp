#include "host/Host.h"

#include <chrono>

#include "engine/audio/AudioEngine.h"
#include "engine/system/Thread.h"
#include "framework/services/TVENotificationCenter.h"
#include "screens/machine/GamePlayScreen.h"

namespace desktop {
namespace {

constexpr std::chrono::seconds kTimeToFinish{3};
constexpr int kWaitSliceMilliseconds = 20;

}  // namespace

Host::Host(JavaShell& shell, int width, int height)
    : shell_(shell), width_(width), height_(height) {
    shell_.StartRenderer(width_, height_);
}

Host::~Host() {
    slots::GamePlayScreen::LeaveCurrentMachine();
    // Also when it is there already: leaving may have paid out a win, and this is what saves it.
    inBackground_ = false;
    EnterBackground();
    FinishRequests();
    engine::AudioEngine::End();
}

void Host::SurfaceRecreated() {
    // As on a phone, where the surface goes while the game is in the background.
    EnterBackground();
    shell_.StartRenderer(width_, height_);
    EnterForeground();
}

void Host::Touch(engine::TouchPhase phase, engine::Point pixel) {
    const JavaShell::Touch touches[] = {{.x = pixel.x, .y = pixel.y}};
    shell_.Touches(phase, touches);
}

void Host::EnterBackground() {
    if (std::exchange(inBackground_, true)) return;
    shell_.PressHome();
    shell_.Pause();
}

void Host::EnterForeground() {
    if (std::exchange(inBackground_, false)) shell_.Resume();
}

// Replies are delivered meanwhile: a profile write may be waiting for the one before it.
void Host::FinishRequests() {
    const auto deadline = std::chrono::steady_clock::now() + kTimeToFinish;
    auto* center = tolvane::TVENotificationCenter::sharedNotificationCenter();
    while (std::chrono::steady_clock::now() < deadline) {
        const bool idle = engine::Thread::WaitForAll(kWaitSliceMilliseconds);
        if (idle && !center->HasQueuedNotifications()) return;
        center->ProcessFiredNotifications();
    }
}

}  // namespace desktop
