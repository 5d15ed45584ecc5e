#pragma once

#include <filesystem>
#include <string>

#include "server/UserDataFolder.h"

namespace CLI {
class App;
}

namespace desktop {

// What `virod` and `virod-drive` are told on the command line.
struct HostOptions {
    std::filesystem::path dataFolder = UserDataFolder();
    int width = 1136;
    int height = 640;
    std::string serverUrl = {};  // When empty, the server runs inside the process.
    bool verbose = false;

    void AddTo(CLI::App& commandLine);
};

}  // namespace desktop
