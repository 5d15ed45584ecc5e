#pragma once

#include "bundle/SourceTree.h"

namespace assets {

// Everything that the build delivers, by its path in the output folder: the application package,
// what the game server serves, and a loose copy of each bundle to look at.
Files AssembleRelease(const SourceTree& sources, const Cache& cache);

}  // namespace assets
