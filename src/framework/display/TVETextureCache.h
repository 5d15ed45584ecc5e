#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/display/TVETexture2D.h"
#include "framework/services/Observations.h"

namespace tolvane {

// Textures by name, each loaded once and counted by its users. A name is a bare one of the package
// ("lobby") or a full path, without "-hd" and extension. Users hold a `TextureUse` rather than
// pair `LoadTexture` with `UnloadTexture` by hand.
class TVETextureCache {
public:
    static TVETextureCache* GetInstance();

    // Adds one use. Never null: the handle of a missing image is empty.
    static TVETexture2D* LoadTexture(const std::string& name, bool skipHalfSize = false,
                                     const std::string& extension = "png");
    // Null when the name is not cached. Adds no use.
    static TVETexture2D* GetTextureWithName(const std::string& name);
    static int GetUseCount(const std::string& name);
    // Of all textures together: what grows when a use is not given back.
    static int TotalUseCount();
    // Takes one use away, and frees nothing.
    static void UnloadTexture(const std::string& name);
    // Frees every texture that has no use left.
    static void CleanUpTextures();
    static void forceRemoveAllTextures();

    // Has the textures of these names decoded and filled on the engine's worker threads, and kept
    // for their first load within the bound of what the engine keeps: for art that may be shown
    // from anywhere. Names that are loaded already are left alone. Adds no use.
    static void FillAhead(const std::vector<std::string>& names);

    // Rebuilds the framework's shaders and hands the new sprite shader to every cached texture.
    static void ResetShader();
    static void ResetShaderForAllTexture();

private:
    struct TVETextureStorage {
        int useCount = 0;
        engine::Ref<TVETexture2D> handle;
    };

    TVETextureCache();
    static TVETextureStorage* Find(const std::string& name);

    std::map<std::string, TVETextureStorage> textures_;
    Observations observations_;
};

}  // namespace tolvane
