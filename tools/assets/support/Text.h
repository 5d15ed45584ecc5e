#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

std::string Trim(std::string_view text);
// The trimmed, non-empty pieces between any of the separators.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\n");

std::optional<double> AsNumber(std::string_view text);
// Throws when the text is not a number.
double ToNumber(std::string_view text);
// At most five decimals, and no trailing zeros.
std::string ToText(double number);

std::string Md5(std::string_view bytes);

}  // namespace assets
