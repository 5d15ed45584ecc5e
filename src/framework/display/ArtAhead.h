#pragma once

#include <string>
#include <vector>

#include "engine/graphics/DecodeAhead.h"

namespace tolvane {

// The textures that its owner is about to show, decoded on worker threads from now on, so that a
// `TextureUse` of the same name later only uploads them. Takes names as the texture cache does;
// one that is loaded already is not decoded again. Let go of when its owner has taken its uses,
// or no longer needs them.
class ArtAhead {
public:
    ArtAhead() = default;
    explicit ArtAhead(const std::vector<std::string>& names);

    void Add(const std::string& name, const std::string& extension = "png");
    // A sheet whose texture is a JPEG.
    void AddBackdrop(const std::string& name) { Add(name, "jpg"); }
    // The HD images directly in a folder of plain files, such as a machine's, a bounded number.
    void AddFolder(const std::string& folder);
    void Clear() { asks_.clear(); }

    // The file that `TVETexture2D::LoadTexture` reads for the name, and that `Add` asks for.
    static std::string FileOf(const std::string& name, const std::string& extension = "png");

private:
    std::vector<engine::DecodeAhead::Ask> asks_;
};

}  // namespace tolvane
