#pragma once

#include <map>
#include <string>
#include <vector>

#include "bundle/Bundle.h"

namespace assets {

using Bundles = std::map<std::string, Bundle>;

// The files of each bundle, under the bundle's name. Only what the cache lacks is made anew.
std::map<std::string, Files> MakeBundles(const Bundles& bundles, const Cache& cache);

// Renders into the cache, on all cores, those drawings that it lacks.
void RenderAhead(const std::vector<const Drawing*>& drawings, const Cache& cache);

}  // namespace assets
