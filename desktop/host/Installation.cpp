#include "host/Installation.h"

#include <malloc.h>

#include "Settings.h"
#include "engine/files/UserDefault.h"

namespace desktop {
namespace {

// Larger blocks, which are decoded pictures, go straight back to the system when they are freed.
// Left to itself, the allocator learns to keep them, and the heap creeps up by a hundred megabytes.
constexpr int kLargestKeptBlock = 1 << 20;

std::unique_ptr<GameServer> StartServer(const HostOptions& options) {
    if (!options.serverUrl.empty()) return nullptr;
    return std::make_unique<GameServer>(
        GameServer::Options{.dataFolder = options.dataFolder / "server"});
}

JavaShell::Options WithDataFolder(JavaShell::Options shellOptions, const HostOptions& options) {
    shellOptions.dataFolder = std::filesystem::absolute(options.dataFolder);
    return shellOptions;
}

}  // namespace

Installation::Installation(const HostOptions& options, JavaShell::Options shellOptions)
    : log_(std::filesystem::absolute(options.dataFolder) / "virod.log", options.verbose),
      server_(StartServer(options)),
      shell_(WithDataFolder(std::move(shellOptions), options)) {
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
    settings::SetServerUrl(server_ ? server_->url() : options.serverUrl);
    engine::UserDefault::Open(std::filesystem::absolute(options.dataFolder) / "engine.plist");
}

}  // namespace desktop
