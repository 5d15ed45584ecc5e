/*
 * Sends each line of the engine's log to a file, and the important ones to standard error too.
 */
#include "host/LogFile.h"

#include <iostream>

namespace desktop {

LogFile::LogFile(const std::filesystem::path& path, bool verbose) : verbose_(verbose) {
    std::filesystem::create_directories(path.parent_path());
    file_.open(path);
    engine::SetLogSink(std::bind_front(&LogFile::Write, this));
}

// The sink holds this object's address, so it must go before the object does.
LogFile::~LogFile() { engine::SetLogSink(nullptr); }

void LogFile::Write(engine::LogLevel level, const std::string& line) {
    const bool important = level != engine::LogLevel::Chatter;
    file_ << line << '\n';
    if (important) file_.flush();
    if (important || verbose_) std::cerr << line << '\n';
}

}  // namespace desktop
