#include "drive/random/LogWatch.h"

#include "drive/random/Finding.h"

namespace drive {

LogWatch::LogWatch() : sink_(engine::SetLogSink(nullptr)) {
    engine::SetLogSink(std::bind_front(&LogWatch::Hear, this));
}

LogWatch::~LogWatch() { engine::SetLogSink(sink_); }

void LogWatch::Check() {
    const engine::Lock lock(mutex_);
    if (!complaint_.empty()) throw Finding(complaint_);
}

void LogWatch::Hear(engine::LogLevel level, const std::string& line) {
    if (sink_) sink_(level, line);
    if (level != engine::LogLevel::MissingAsset && !line.starts_with("Uncaught exception")) return;
    const engine::Lock lock(mutex_);
    if (complaint_.empty()) complaint_ = line;
}

}  // namespace drive
