/*
 * Runs the game server as a program of its own. The main thread reads the options, starts the
 * server and sleeps until SIGINT or SIGTERM, while the server's threads answer requests.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/GameServer.h"
#include "server/UserDataFolder.h"

namespace {

constexpr int kHighestPort = 65535;

void ServeUntilStopped(const desktop::GameServer::Options& options) {
    // Blocked before the server starts its threads, so that only `sigwait` receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const desktop::GameServer server(options);
    // The server is already listening here, and `endl` flushes, so a program reading the URL
    // through a pipe can connect at once.
    std::cout << server.url() << std::endl;
    int received = 0;
    // Returning from here destroys the server, which stops it in an orderly way.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    // The default stands unless --data replaces it.
    desktop::GameServer::Options options{.dataFolder = desktop::UserDataFolder() / "server"};
    CLI::App app("The local game server of Virod Of Brimhaul. Prints its base URL and serves.");
    app.add_option("--port", options.port, "The loopback port; 0 picks a free one")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--data", options.dataFolder,
                   "The folder of the players' database. A gameConfig.json, content.json, "
                   "crossPromos.json or catalogue.json in it is merged into the game's own");
    // Returns from `main` by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Failures to start, such as a port in use, end up here.
        std::cerr << "virod-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
