#pragma once

#include <vector>

#include "art/Drawing.h"

namespace assets {

// The drawings side by side, each with its name, its canvas and the size it is trimmed to.
Bitmap ContactSheet(const std::vector<Drawing>& drawings, const Cache& cache);
// The drawings one over the other with their canvases centred, as a screen would show them.
Bitmap Stack(const std::vector<Drawing>& drawings, const Cache& cache);

}  // namespace assets
