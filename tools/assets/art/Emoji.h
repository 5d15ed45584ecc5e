#pragma once

#include "source/Element.h"

namespace assets {

// The SVG for an <emoji>, centred on its x and y. The SVG renderer would draw the glyph black,
// so it is drawn here and handed over as an image.
Element EmojiImage(const Element& emoji);

}  // namespace assets
