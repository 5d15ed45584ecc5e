#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

// Printing into, and reading numbers out of, standard strings.
namespace engine {

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
std::string FormatList(const char* format, va_list arguments);

// These read the number that the text starts with, as `atoi` does: 0 when there is none, and the
// nearest representable value when it is out of range.
int ToInt(const std::string& text);
int64_t ToInt64(const std::string& text);
double ToDouble(const std::string& text);
// False for an empty text, "0" and "false".
bool ToBool(const std::string& text);

}  // namespace engine
