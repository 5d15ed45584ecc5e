#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class HorizontalAlignment { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Centre = 1, Bottom = 2 };

// How a TrueType text is set. Sizes are in pixels.
struct TextStyle {
    std::string fontName;  // A file of the package or a full path; ".ttf" may be left out.
    float fontSize = 12;
    Size box;  // The text wraps and is cut at its edges. A side of 0 fits itself to the text.
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
