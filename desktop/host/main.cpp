/*
 * Reads the command line, runs the game in its window and turns an exception into a message and
 * exit code 1.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "host/WindowedGame.h"

int main(int argc, char** argv) {
    CLI::App commandLine("Virod Of Brimhaul, a pirate slot-machine game");
    desktop::HostOptions options;
    options.AddTo(commandLine);
    // Returns from main by itself after a help request or a bad option.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        desktop::WindowedGame(options).Run();
    } catch (const std::exception& error) {
        std::cerr << "virod: " << error.what() << '\n';
        return 1;
    }
}
