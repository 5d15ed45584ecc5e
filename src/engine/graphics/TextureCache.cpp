/*
 * Maps keys to loaded textures and passes a texture on to `TexturePool` once its last user gives
 * it back.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/graphics/TexturePool.h"

namespace engine {

TextureCache* TextureCache::Shared() {
    static auto* cache = new TextureCache;
    return cache;
}

Ref<Texture2D> TextureCache::Load(const std::string& path, const std::string& key) {
    if (Ref<Texture2D> cached = Find(key)) return cached;
    Ref<Texture2D> texture = Texture2D::FromFile(path);
    // A failure is not stored, so the next call tries the file again.
    if (texture) textures_[key] = texture;
    return texture;
}

Ref<Texture2D> TextureCache::Find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::GiveBack(Ref<Texture2D> texture) {
    constexpr int kCallerAndCache = 2;
    // The caller must move its reference in: a copy kept outside makes the count 3, and the
    // texture stays cached.
    if (!texture || texture->ReferenceCount() > kCallerAndCache) return;
    const size_t erased =
        std::erase_if(textures_, [&](const auto& entry) { return entry.second == texture; });
    constexpr int kCallerOnly = 1;
    if (erased > 0 && texture->ReferenceCount() == kCallerOnly) {
        TexturePool::Keep(std::move(texture));
    }
}

}  // namespace engine
