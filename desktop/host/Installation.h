#pragma once

#include <memory>

#include "host/HostOptions.h"
#include "host/JavaShell.h"
#include "host/LogFile.h"
#include "server/GameServer.h"

namespace desktop {

// All that a program needs around the game: its data folder, its log, its server and its shell.
class Installation {
public:
    // Of the shell's options, the data folder is filled in here.
    Installation(const HostOptions& options, JavaShell::Options shellOptions);

    JavaShell& shell() { return shell_; }

private:
    LogFile log_;
    std::unique_ptr<GameServer> server_;
    JavaShell shell_;
};

}  // namespace desktop
