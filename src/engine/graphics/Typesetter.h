#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

// Wraps a UTF-8 text at spaces and line feeds, and paints it in white, aligned in its box. A word
// wider than the box is broken. The image is empty when there is no text or no font.
Image Typeset(const std::string& text, const TextStyle& style);

}  // namespace engine
