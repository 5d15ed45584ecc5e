/*
 * Moves the game by script, one frame at a time. Input and waiting both come down to Step, which
 * lets outstanding work finish, advances the clock, renders, presents and lets the new work finish
 * too. The game's clock thus follows the frame count and not real time, which is used only for the
 * stopwatch and for pacing while images are decoded. PrepareProcess has to run first, and the
 * shell must outlive the object.
 */
#include "host/DrivenGame.h"

#include <GLES2/gl2.h>
#include <cxxabi.h>
#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/graphics/DecodeAhead.h"
#include "engine/system/Clock.h"
#include "engine/system/Thread.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVELoadingScreen.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"

namespace desktop {

using engine::Point;
using engine::TouchPhase;
using tolvane::EngineUtils;
using tolvane::PopUpManager;

namespace {

constexpr int64_t kStartOfTime = 1'717'243'200;  // 2024-06-01 12:00 UTC
constexpr int kFramesPerSecond = 60;
constexpr std::chrono::microseconds kFrameTime{1'000'000 / kFramesPerSecond};
// Longer than any request is allowed to take.
constexpr int kRequestPatienceMilliseconds = 15 * 60 * 1000;

// Rounding the total and not each step keeps the clock from drifting: frames 1, 2 and 3 fall at
// 16666, 33333 and 50000, and frame 60 at exactly one second.
int64_t MicrosecondsAtFrame(int64_t frame) {
    return frame * engine::Clock::kMicrosecondsPerSecond / kFramesPerSecond;
}

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the deleter; it is null on failure, and
    // then the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, rfind returns npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void DrivenGame::PrepareProcess(int64_t seed) {
    engine::Clock::SetSeconds(kStartOfTime + seed);
    // A driver already set in the environment is left as it is.
    setenv("SDL_AUDIODRIVER", "none", /*overwrite=*/0);
}

// Only the surface shrinks to one pixel; the host is still given the full size. The surface is a
// member before the host, because the host starts the renderer on the current GL context.
DrivenGame::DrivenGame(JavaShell& shell, int width, int height, Picture picture)
    : shell_(shell),
      surface_(picture == Picture::Whole ? width : 1, picture == Picture::Whole ? height : 1),
      host_(shell, width, height) {}

void DrivenGame::Wait(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool DrivenGame::Until(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tested before the first step and again after the last one: a limit of 2
    // allows two steps and three tests, and a limit of 0 only looks.
    for (int i = 0; !condition(); ++i) {
        if (i == maxFrames) return false;
        Step();
    }
    return true;
}

bool DrivenGame::UntilScreen(const std::string& name) {
    return Until([&] { return !InTransition() && ScreenName() == name; });
}

bool DrivenGame::UntilPopUp(int popUpID) {
    return Until([popUpID] {
        const PopUpManager& popUps = *PopUpManager::GetInstance();
        // With no popups at all there is nothing to be showing, so the second half lets an empty
        // stack through for −1.
        return popUps.getCurrentPopUp() == popUpID && (popUps.count() == 0 || popUps.IsShowing());
    });
}

void DrivenGame::Press(Point point) { Touch(TouchPhase::Began, point); }

void DrivenGame::Move(Point point) { Touch(TouchPhase::Moved, point); }

void DrivenGame::Release(Point point) { Touch(TouchPhase::Ended, point); }

// Takes two frames, since the press and the release each step once.
void DrivenGame::Tap(Point point) {
    Press(point);
    Release(point);
}

void DrivenGame::Drag(Point from, Point to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Runs from 1 / frames up to exactly 1, so the last move lands on the target before the
        // release. Four frames from 0 to 100 give 25, 50, 75 and 100, and the whole drag takes
        // six.
        const float done = static_cast<float>(frame) / frames;
        Move({std::lerp(from.x, to.x, done), std::lerp(from.y, to.y, done)});
    }
    Release(to);
}

void DrivenGame::Back() {
    host_.PressBack();
    Step();
}

void DrivenGame::Away(int64_t seconds) {
    host_.EnterBackground();
    // What the game sends on its way out ends before the clock jumps, so it still belongs to the
    // time of leaving. No frame is drawn while away.
    Settle();
    engine::Clock::AdvanceSeconds(seconds);
    host_.EnterForeground();
    Step();
}

void DrivenGame::LoseContext() {
    // The surface goes first, because the host then starts the renderer anew and needs the new
    // context for it.
    surface_.LoseContext();
    host_.SurfaceRecreated();
    Step();
}

std::string DrivenGame::ScreenName() {
    const tolvane::TVEGameScreen* top = EngineUtils::GetInstance()->screenManager->TopScreen();
    // Dereferencing the pointer makes typeid give the class of the actual object and not the base
    // class.
    return top ? ClassName(typeid(*top)) : "";
}

bool DrivenGame::InTransition() {
    return tolvane::TVELoadingScreen::GetInstance()->IsLoadingSomething();
}

std::string DrivenGame::State() {
    slots::UserData& player = slots::Player();
    Json::Value state;
    state["screen"] = ScreenName();
    state["popup"] = PopUpManager::GetInstance()->getCurrentPopUp();
    state["user"] = player.GetUserID();
    state["coins"] = Json::Int64{player.GetTotalCoins()};
    state["xp"] = Json::Int64{player.GetXP()};
    state["level"] = player.GetLevel();
    state["machine"] = slots::GameUtil::GetInstance()->GetMachineID();

    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    return Json::writeString(oneLine, state);
}

void DrivenGame::Settle() {
    // What one frame asks to be decoded is ready in the next, however fast the workers are: the
    // frame that takes it never depends on their timing.
    engine::DecodeAhead::WaitUntilIdle();
    // Images are waited for even when requests are not, so this switch frees only the timing of
    // requests.
    if (!waitsForRequests_) return;
    engine::Thread::WaitForAll(kRequestPatienceMilliseconds);
    shell_.WaitUntilIdle();
}

void DrivenGame::Step() {
    // Covers work begun since the last frame, such as by the input that led to this step.
    Settle();
    engine::Clock::AdvanceMicroseconds(MicrosecondsAtFrame(frameCount_ + 1) -
                                       MicrosecondsAtFrame(frameCount_));
    ++frameCount_;
    const auto start = std::chrono::steady_clock::now();
    host_.RenderFrame();
    surface_.Present();
    if (stopwatch_) {
        // GL may return before the drawing is done; waiting for it makes the time include the
        // pixels.
        glFinish();
        stopwatch_(std::chrono::steady_clock::now() - start);
    }
    // In a window the workers decode what is asked for while frames last a sixtieth of a second.
    // Driven frames last as long while they do, so that frame times are a window's; what the game
    // does never depends on it.
    if (engine::DecodeAhead::IsBusy()) std::this_thread::sleep_until(start + kFrameTime);
    // Comes before the watcher, so that it sees the game with this frame's requests ended.
    Settle();
    if (watcher_) watcher_();
}

// Aims at the middle of the design point, since the game truncates on the way back.
void DrivenGame::Touch(TouchPhase phase, Point point) {
    const EngineUtils& metrics = *EngineUtils::GetInstance();
    const Point pixel =
        metrics.DesignToWindow({std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f});
    // The host counts y downward while the converted point counts it upward: at a window height of
    // 640, a y of 24.5 becomes 616.
    host_.Touch(phase, {std::floor(pixel.x), metrics.windowHeight - std::floor(pixel.y)});
    Step();
}

}  // namespace desktop
