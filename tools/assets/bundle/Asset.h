#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Drawing.h"
#include "support/Cache.h"

namespace assets {

// Something that the sources ask for, understood but not yet made.
struct Asset {
    using Drawings = std::vector<Drawing>;

    std::string place;
    // With the drawings, everything that the result depends on.
    std::string recipe;
    Drawings drawings;
    std::function<Files(const Drawings&, const Cache&)> make;
};

// One reader for each element that may stand at the top of a source.
Asset ReadSheet(const Element& sheet, const Library& library);
Asset ReadPicture(const Element& picture, const Library& library);
Asset ReadBitmapFont(const Element& font, const Library& library);
Asset ReadTrueTypeFont(const Element& font, const Library& library);
Asset ReadParticles(const Element& particles, const Library& library);
Asset ReadSound(const Element& sound, const Library& library);

Asset FinishedFile(const std::string& place, const std::string& name, const std::string& bytes);

}  // namespace assets
