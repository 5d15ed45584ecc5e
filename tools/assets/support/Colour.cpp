/*
 * Converts between colour texts and channels from 0 to 1; Pango reads the text, and writing gives
 * eight hex digits, alpha included.
 */
#include "support/Colour.h"

#include <pango/pango.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assets {

Colour ToColour(const std::string& text) {
    PangoColor colour;
    guint16 alpha = 0;
    if (!pango_color_parse_with_alpha(&colour, &alpha, text.c_str())) {
        throw std::runtime_error("'" + text + "' is not a colour");
    }
    constexpr double kFull = 0xffff;
    return {colour.red / kFull, colour.green / kFull, colour.blue / kFull, alpha / kFull};
}

std::string ToText(const Colour& colour) {
    std::string text = "#";
    for (const double channel : colour) {
        char digits[3];
        // Clamping keeps the byte within two digits; 0.5 becomes 127.5, rounds to 128 and is
        // written as 80.
        const auto byte = static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

}  // namespace assets
