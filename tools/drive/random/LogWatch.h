#pragma once

#include <string>

#include "engine/system/Log.h"
#include "engine/system/Mutex.h"

namespace drive {

// Listens in on the library's log for missing assets and uncaught exceptions.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Throws a `Finding` once there has been one.
    void Check();

private:
    void Hear(engine::LogLevel level, const std::string& line);

    const engine::LogSink sink_;
    engine::Mutex mutex_;
    std::string complaint_;
};

}  // namespace drive
