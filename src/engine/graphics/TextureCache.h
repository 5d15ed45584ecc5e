#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace engine {

// One texture for each image file, however many ask for it.
class TextureCache {
public:
    static TextureCache* sharedTextureCache();

    // The file's texture, kept under its path. Null when the file is missing or damaged.
    Ref<Texture2D> addImage(const std::string& path) { return addImage(path, path); }
    Ref<Texture2D> addImage(const std::string& path, const std::string& key);
    Ref<Texture2D> textureForKey(const std::string& key) const;
    void removeTexture(const Texture2D* texture);
    // Lets go of the caller's reference, and of the cache's when nobody else has one.
    void giveBack(Ref<Texture2D> texture);

private:
    std::map<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
