#pragma once

#include <array>
#include <string>

namespace assets {

// Red, green, blue and alpha, each from 0 to 1.
using Colour = std::array<double, 4>;

// From #rgb, #rgba, #rrggbb or #rrggbbaa.
Colour ToColour(const std::string& text);
std::string ToText(const Colour& colour);

}  // namespace assets
