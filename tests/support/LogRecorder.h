#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Log.h"
#include "engine/system/Mutex.h"

namespace test {

// Keeps the library's log for as long as it lives. Failures are shown on standard error as well.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    bool Contains(std::string_view text) const;
    std::vector<std::string> Lines(engine::LogLevel level) const;

private:
    mutable engine::Mutex mutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
};

}  // namespace test
