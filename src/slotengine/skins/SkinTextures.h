#pragma once

#include <map>
#include <string>
#include <vector>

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

    // False, with a log line for each, when a picture or its sheet did not load whole: its
    // frames would be missing, so such a skin is not fit to play.
    bool Load(const std::string& folder, const std::vector<std::string>& images);
    void Unload();
    bool IsWhole() const { return whole_; }

private:
    std::map<std::string, tolvane::TextureUse> uses_;
    bool whole_ = true;
};

}  // namespace veltrano
