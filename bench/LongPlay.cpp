// Lets the random player loose at the window's usual size, and reports how long the frames of each
// screen took and how much memory the process held along the way.

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "drive/random/RandomPlayer.h"
#include "host/Installation.h"

namespace {

using desktop::DrivenGame;
using Milliseconds = std::chrono::duration<float, std::milli>;

constexpr uint32_t kSeed = 1;
constexpr int kMemorySamples = 10;

long ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The second field of statm counts resident pages, so 25600 pages of 4096 bytes give 100.
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void PrintTimes(std::map<std::string, std::vector<float>>& timesByScreen) {
    std::puts("| screen | frames | median ms | 99 % ms | longest ms |\n|---|--:|--:|--:|--:|");
    for (auto& [screen, times] : timesByScreen) {
        // Sorts the caller's lists in place, which is why the map is not const.
        std::ranges::sort(times);
        // Of 200 times these are the ones at index 100 and 198. The indices stay in range because
        // a screen enters the map only together with its first time.
        std::printf("| %s | %zu | %.1f | %.1f | %.1f |\n", screen.c_str(), times.size(),
                    times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Frame times and memory over a long random play");
    desktop::HostOptions options;
    options.AddTo(commandLine);
    int64_t frames = 0;
    bool memoryOnly = false;
    commandLine.add_option("frames", frames)->required();
    commandLine.add_flag("--memory-only", memoryOnly, "Fill one pixel only, to get much further");
    CLI11_PARSE(commandLine, argc, argv);

    // Must come before the installation, which starts the server and the shell.
    DrivenGame::PrepareProcess(kSeed);
    desktop::Installation installation(options, {.testing = true, .onEvent = [](const auto&) {}});
    // Declared after the installation so that it is destroyed first, while the shell it refers to
    // still exists.
    DrivenGame game(installation.shell(), options.width, options.height,
                    memoryOnly ? DrivenGame::Picture::OnePixel : DrivenGame::Picture::Whole);
    std::map<std::string, std::vector<float>> timesByScreen;
    if (!memoryOnly) {
        game.TimeEachFrame([&](Milliseconds time) {
            // The name is read after the frame was drawn, so a frame that starts a transition
            // counts as one between screens.
            const auto screen =
                DrivenGame::InTransition() ? "(between screens)" : DrivenGame::ScreenName();
            timesByScreen[screen].push_back(time.count());
        });
    }

    drive::RandomPlayer player(game, kSeed);
    std::string memory;
    for (int sample = 0; sample < kMemorySamples; ++sample) {
        // The division drops the remainder: 1005 frames become ten plays of 100, and fewer than
        // ten become plays of 0.
        player.Play(frames / kMemorySamples);
        memory += " " + std::to_string(ResidentMegabytes());
    }
    if (!memoryOnly) PrintTimes(timesByScreen);
    std::printf("\nResident MB after each tenth of %ld frames:%s\n", game.FrameCount(),
                memory.c_str());
}
