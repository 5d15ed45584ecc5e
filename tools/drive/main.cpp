#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "Script.h"
#include "host/Installation.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Virod Of Brimhaul without a window, from a script");
    commandLine.footer(drive::Script::kHelp);
    desktop::HostOptions options;
    options.AddTo(commandLine);
    uint32_t seed = 0;
    commandLine.add_option("--seed", seed, "One seed and one script give one game")->type_name("N");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        desktop::DrivenGame::PrepareProcess(seed);
        desktop::Installation installation(options, {.testing = true});
        desktop::DrivenGame game(installation.shell(), options.width, options.height);
        drive::Script(game, std::cout).Run(std::cin);
    } catch (const std::exception& error) {
        std::cerr << "virod-drive: " << error.what() << '\n';
        return 1;
    }
}
