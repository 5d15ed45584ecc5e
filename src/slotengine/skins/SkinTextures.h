#pragma once

#include <string>
#include <vector>

namespace veltrano {

// The textures and sprite sheets that a machine file lists, held until `Unload` or destruction.
class SkinTextures {
public:
    SkinTextures() = default;
    SkinTextures(const SkinTextures&) = delete;
    SkinTextures& operator=(const SkinTextures&) = delete;
    ~SkinTextures() { Unload(); }

    void Load(const std::string& folder, const std::vector<std::string>& images);
    void Unload();

private:
    std::vector<std::string> names_;
};

}  // namespace veltrano
