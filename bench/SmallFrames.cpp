// What a frame costs when there are next to no pixels to fill, which leaves the game's own work,
// beside a bare loop that draws as many quads.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "BareQuads.h"
#include "engine/graphics/Graphics.h"
#include "framework/screen/PopUpManager.h"
#include "host/DrivenGame.h"
#include "host/Installation.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace {

using desktop::DrivenGame;
using veltrano::MachineState;

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr int kFrames = 5000;
constexpr engine::Point kFirstMachineIcon{240, 170};
constexpr engine::Point kSpinButton{426, 24};

// Backs out of whatever covers the screen of that name.
void Uncover(DrivenGame& game, const std::string& screen) {
    game.Until([] { return !DrivenGame::InTransition(); });
    game.Wait(2);
    while (DrivenGame::ScreenName() != screen || tolvane::PopUpManager::GetInstance()->count() > 0)
        game.Back();
}

// A spin's popups are not what is measured, so each spin is a first one: back out and in again.
void StartSpin(DrivenGame& game) {
    if (slots::GamePlayScreen::Current()) {
        game.Back();
        game.UntilScreen("LobbyScreen");
        Uncover(game, "LobbyScreen");
    }
    game.Until([&] {
        game.Tap(kFirstMachineIcon);
        return DrivenGame::InTransition();
    });
    game.UntilScreen("GamePlayScreen");
    game.Tap(kSpinButton);
}

bool IsSpinning() {
    const auto* screen = slots::GamePlayScreen::Current();
    return screen && screen->machine().state() == MachineState::Spinning;
}

// Returns the mean number of quads.
int MeasureFrames(benchmark::State& state, DrivenGame& game, bool spinning) {
    int64_t quads = 0;
    for (auto _ : state) {
        if (spinning && !IsSpinning()) {
            state.PauseTiming();
            StartSpin(game);
            glFinish();
            state.ResumeTiming();
        }
        game.host().RenderFrame();
        glFinish();
        quads += engine::Graphics::DrawCalls();
    }
    return static_cast<int>(state.counters["quads"] = quads / state.iterations());
}

void MeasureFloor(benchmark::State& state, int quads) {
    const desktop::OffscreenSurface surface(kWidth, kHeight);
    const bench::BareQuads bare;
    bare.DrawFrame(quads);
    for (auto _ : state) bare.DrawFrame(quads);
    state.counters["quads"] = quads;
}

template <typename Measure>
void Register(const char* name, Measure measure) {
    benchmark::RegisterBenchmark(name, measure)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EMPTY_DATA_FOLDER [--benchmark_…]\n", argv[0]);
        return 2;
    }
    DrivenGame::PrepareProcess(/*seed=*/0);
    desktop::Installation installation({.dataFolder = argv[1]}, {.onEvent = [](const auto&) {}});
    std::optional<DrivenGame> game(std::in_place, installation.shell(), kWidth, kHeight);
    game->UntilScreen("LoadingScreen");
    game->Until([] { return DrivenGame::ScreenName() != "LoadingScreen"; });
    Uncover(*game, "LobbyScreen");

    int lobbyQuads = 0;
    int machineQuads = 0;
    Register("lobby",
             [&](benchmark::State& state) { lobbyQuads = MeasureFrames(state, *game, false); });
    Register("machine",
             [&](benchmark::State& state) { machineQuads = MeasureFrames(state, *game, true); });
    // The floors have a context of their own, so the game must be gone by then.
    Register("lobby floor", [&](benchmark::State& state) {
        game.reset();
        MeasureFloor(state, lobbyQuads);
    });
    Register("machine floor", [&](benchmark::State& state) { MeasureFloor(state, machineQuads); });
    benchmark::RunSpecifiedBenchmarks();
}
