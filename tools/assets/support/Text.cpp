#include "support/Text.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "support/Handle.h"

namespace assets {

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n");
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (auto piece = Trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

std::optional<double> AsNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double ToNumber(std::string_view text) {
    if (const auto number = AsNumber(text)) return *number;
    throw std::runtime_error("'" + std::string(text) + "' is not a number");
}

std::string ToText(double number) {
    if (!std::isfinite(number)) throw std::runtime_error("the result is not a finite number");
    char digits[32];
    // Adding zero turns -0 into 0.
    std::snprintf(digits, sizeof digits, "%.14g", std::round(number * 1e5) / 1e5 + 0.0);
    return digits;
}

std::string Md5(std::string_view bytes) {
    const Handle<char, g_free> digest(g_compute_checksum_for_data(
        G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return digest.get();
}

}  // namespace assets
