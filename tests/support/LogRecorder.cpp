/*
 * Puts itself in place as the engine's log sink and keeps each line with its level, under a mutex
 * shared by the sink and the queries.
 */
#include "support/LogRecorder.h"

#include <algorithm>
#include <cstdio>

namespace test {

LogRecorder::LogRecorder() {
    engine::SetLogSink([this](engine::LogLevel level, const std::string& line) {
        // Chatter is not printed, but it is kept and can be searched like the rest.
        if (level != engine::LogLevel::Chatter) std::fprintf(stderr, "%s\n", line.c_str());
        const engine::Lock lock(mutex_);
        lines_.emplace_back(level, line);
    });
}

// The sink holds `this`, so it has to go before the lines and the mutex do.
LogRecorder::~LogRecorder() { engine::SetLogSink(nullptr); }

bool LogRecorder::Contains(std::string_view text) const {
    const engine::Lock lock(mutex_);
    return std::ranges::any_of(
        lines_, [text](const auto& line) { return line.second.find(text) != std::string::npos; });
}

std::vector<std::string> LogRecorder::Lines(engine::LogLevel level) const {
    const engine::Lock lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [lineLevel, line] : lines_) {
        if (lineLevel == level) lines.push_back(line);
    }
    return lines;
}

}  // namespace test
