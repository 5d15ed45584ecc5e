#pragma once

#include <vector>

namespace veltrano {

// The symbol ids round one reel, top to bottom; the last is followed by the first. The strips are
// the whole probability model: every position is equally likely to stop in the top row.
using ReelStrip = std::vector<int>;
// One strip for each reel, from the left.
using ReelStrips = std::vector<ReelStrip>;

}  // namespace veltrano
