#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "drive/Script.h"
#include "host/Installation.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Virod Of Brimhaul without a window, from a script");
    commandLine.footer(drive::Script::kHelp);
    desktop::HostOptions options;
    options.AddTo(commandLine);
    uint32_t seed = 0;
    commandLine.add_option("--seed", seed, "One seed and one script give one game")->type_name("N");
    bool onePixel = false;
    commandLine.add_flag("--one-pixel", onePixel,
                         "Play at the given size but keep one pixel of the picture: for long runs");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        desktop::DrivenGame::PrepareProcess(seed);
        if (onePixel) setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
        desktop::Installation installation(options, {.testing = true});
        using Picture = desktop::DrivenGame::Picture;
        desktop::DrivenGame game(installation.shell(), options.width, options.height,
                                 onePixel ? Picture::OnePixel : Picture::Whole);
        drive::Script(game, seed, std::cout).Run(std::cin);
    } catch (const std::exception& error) {
        std::cerr << "virod-drive: " << error.what() << '\n';
        return 1;
    }
}
