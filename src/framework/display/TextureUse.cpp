/*
 * Ties one count in the texture cache to the lifetime of an object. Construction takes the use,
 * and release gives it back only while the cache still has the same handle under that name.
 */
#include "framework/display/TextureUse.h"

#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"

namespace tolvane {

TextureUse::TextureUse(const std::string& name, bool skipHalfSize, const std::string& extension)
    : handle_(TVETextureCache::LoadTexture(name, skipHalfSize, extension)) {}

TextureUse TextureUse::WithSheet(const std::string& name, bool skipHalfSize,
                                 const std::string& extension) {
    // The result is ignored, so the texture is taken even if its sheet fails to load.
    TVESpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(name, skipHalfSize);
    return TextureUse(name, skipHalfSize, extension);
}

TextureUse& TextureUse::operator=(TextureUse&& other) noexcept {
    // Without this check, self-assignment would give back the use it is meant to keep.
    if (this != &other) {
        Release();
        handle_ = std::move(other.handle_);
    }
    return *this;
}

void TextureUse::Release() {
    const engine::Ref<TVETexture2D> handle = std::move(handle_);
    // After a forced removal the name may stand for a new texture, whose uses are other people's.
    if (handle && handle == TVETextureCache::GetTextureWithName(handle->GetName())) {
        TVETextureCache::UnloadTexture(handle->GetName());
    }
}

}  // namespace tolvane
