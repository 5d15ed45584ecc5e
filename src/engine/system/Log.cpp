#include "engine/system/Log.h"

#include <cstdio>
#include <set>
#include <utility>

#include "engine/core/Text.h"
#include "engine/system/Mutex.h"

namespace engine {
namespace {

struct Logger {
    Mutex mutex;
    LogSink sink;
    std::set<std::string> missingAssets;
};

Logger& TheLogger() {
    static auto* logger = new Logger;
    return *logger;
}

void Write(LogLevel level, const std::string& line) {
    Logger& logger = TheLogger();
    const Lock lock(logger.mutex);
    if (level == LogLevel::MissingAsset && !logger.missingAssets.insert(line).second) return;
    if (logger.sink) {
        logger.sink(level, line);
    } else if (level != LogLevel::Chatter) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const Lock lock(TheLogger().mutex);
    return std::exchange(TheLogger().sink, std::move(sink));
}

void Log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(LogLevel::Chatter, FormatList(format, arguments));
    va_end(arguments);
}

void LogFailure(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Write(LogLevel::Failure, FormatList(format, arguments));
    va_end(arguments);
}

void LogMissingAsset(std::string_view kind, std::string_view name) {
    Write(LogLevel::MissingAsset, "missing " + std::string(kind) + ": " + std::string(name));
}

}  // namespace engine
