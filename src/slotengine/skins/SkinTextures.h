#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/graphics/ImageHeader.h"
#include "framework/display/TextureUse.h"

namespace veltrano {

// The textures and sprite sheets that a machine file lists, held until `Unload` or destruction.
// The sheets go too, since every machine uses the same names for its frames.
class SkinTextures {
public:
    SkinTextures() = default;
    SkinTextures(const SkinTextures&) = delete;
    SkinTextures& operator=(const SkinTextures&) = delete;
    ~SkinTextures() { Unload(); }

    // A machine's pictures have a few million texels. Once a list's come to as many as the
    // largest texture holds, it loads no more, or a few kilobytes of download could fill memory.
    static constexpr int64_t kMostTexels =
        int64_t{engine::ImageHeader::kLargestSide} * engine::ImageHeader::kLargestSide;

    // False, with a log line for each, when a picture or its sheet did not load whole, or the
    // pictures come to more than `kMostTexels`: frames would be missing, so such a skin is not fit
    // to play.
    bool Load(const std::string& folder, const std::vector<std::string>& images);
    void Unload();
    bool IsWhole() const { return whole_; }

private:
    std::map<std::string, tolvane::TextureUse> uses_;
    int64_t texels_ = 0;
    bool whole_ = true;
};

}  // namespace veltrano
