/*
 * Reads the built files that seeds are made of, and turns log lines about uncaught exceptions into
 * test failures. A file that cannot be read makes value() throw.
 */
#include "fuzz/harness/Target.h"

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "host/JavaShell.h"
#include "server/GameServer.h"

namespace fuzz {

using engine::FileUtils;

std::string Packaged(const std::string& name) {
    FileUtils::SetPackagePath(desktop::JavaShell::BuiltPackage());
    return FileUtils::ReadFile(name).value();
}

std::string Served(const std::string& name) {
    return FileUtils::ReadFile(desktop::GameServer::BuiltContentFolder() + "/" + name).value();
}

void WatchLog() {
    engine::SetLogSink([](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Failure && line.starts_with("Uncaught exception")) {
            // In a fuzzing run AbortOnFailure then ends the process.
            ADD_FAILURE() << line;
        }
    });
}

}  // namespace fuzz
