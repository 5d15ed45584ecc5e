#pragma once

#include <functional>
#include <string>
#include <string_view>

// The library's log. Any thread may write to it.
namespace engine {

enum class LogLevel {
    Chatter,
    Failure,       // Something went wrong and the game went on.
    MissingAsset,  // A texture, frame, animation, font or sound that the game asked for.
};

// Is called with one line at a time, never from two threads at once.
using LogSink = std::function<void(LogLevel level, const std::string& line)>;

// Without a sink, failures go to standard error and chatter goes nowhere. Returns the sink
// that it replaces.
LogSink SetLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogFailure(const char* format, ...);
// Logs "missing <kind>: <name>" once, however often it is asked for: drawing asks every frame.
void LogMissingAsset(std::string_view kind, std::string_view name);

}  // namespace engine
