#pragma once

#include "art/Bitmap.h"
#include "source/Element.h"
#include "source/Library.h"

namespace assets {

// A document that stands on its own: the children of `canvas` with exactly those shared
// gradients and filters that they use. Throws on an element or a reference that leads nowhere,
// which the renderer would pass over in silence.
Element ComposeSvg(const Element& canvas, const Library& library);

Bitmap RenderSvg(Element svg);

}  // namespace assets
