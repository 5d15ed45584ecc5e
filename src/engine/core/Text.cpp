/*
 * Wraps the C library's printing and number parsing for standard strings.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, va_list arguments) {
    char* printed = nullptr;
    const int length = vasprintf(&printed, format, arguments);
    // After a failure `printed` is undefined, so it must be neither read nor freed.
    if (length < 0) return {};
    std::string text(printed, length);
    std::free(printed);
    return text;
}

int ToInt(const std::string& text) {
    // Clamped while still 64 bits wide: "3000000000" gives 2147483647, where a bare cast would
    // give a negative number.
    return static_cast<int>(std::clamp<int64_t>(ToInt64(text), INT_MIN, INT_MAX));
}

int64_t ToInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

double ToDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

bool ToBool(const std::string& text) { return !text.empty() && text != "0" && text != "false"; }

}  // namespace engine
