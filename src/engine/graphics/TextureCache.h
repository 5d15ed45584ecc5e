#pragma once

#include <map>
#include <string>

#include "engine/graphics/Texture2D.h"

namespace engine {

// One texture for each image file, however many ask for it.
class TextureCache {
public:
    static TextureCache* Shared();

    // The file's texture, kept under its path. Null when the file is missing or damaged.
    Ref<Texture2D> Load(const std::string& path) { return Load(path, path); }
    Ref<Texture2D> Load(const std::string& path, const std::string& key);
    Ref<Texture2D> Find(const std::string& key) const;
    // Lets go of the caller's reference, and of the cache's when nobody else has one; the texture
    // of a file then goes to `TexturePool`.
    void GiveBack(Ref<Texture2D> texture);

private:
    std::map<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
