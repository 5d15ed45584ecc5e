/*
 * Declares the command line options shared by the programs that host the game, and has the parser
 * write them into a HostOptions, whose initial values are the defaults.
 */
#include "host/HostOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace desktop {
namespace {

constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, HostOptions& options) {
    // Catches anything after the height: "960x640p" reads three items and "960x" only one, and
    // both are refused.
    char extra = 0;
    const int read =
        std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (read != 2 || shorter < 1 || longer > kLargestSide) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 960x640");
    }
}

}  // namespace

void HostOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data", dataFolder, "Where progress, downloads and the log are kept")
        ->type_name("DIR")
        ->capture_default_str();
    // The parser keeps pointers into this object, so it must stay in place until parsing is over.
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ReadSize(text, *this); },
            "The size of the picture in pixels")
        ->type_name("WxH");
    commandLine
        .add_option("--server", serverUrl, "A game server to use in place of the built-in one")
        ->type_name("URL");
    commandLine.add_flag("--verbose", verbose, "Show the whole log on standard error");
}

}  // namespace desktop
