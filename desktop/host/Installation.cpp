#include "host/Installation.h"

#include "Settings.h"
#include "engine/files/UserDefault.h"

namespace desktop {
namespace {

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
    settings::SetServerUrl(server_ ? server_->url() : options.serverUrl);
    engine::UserDefault::Open(std::filesystem::absolute(options.dataFolder) / "engine.plist");
}

}  // namespace desktop
