#pragma once

#include <filesystem>
#include <fstream>

#include "engine/system/Log.h"

namespace desktop {

// Takes the library's log for as long as it lives. Failures also go to standard error, and when
// verbose everything does.
class LogFile {
public:
    LogFile(const std::filesystem::path& path, bool verbose);
    ~LogFile();

private:
    void Write(engine::LogLevel level, const std::string& line);

    std::ofstream file_;
    bool verbose_;
};

}  // namespace desktop
