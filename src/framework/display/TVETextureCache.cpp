/*
 * Shares one handle per name among many users and counts them. The first load of a name creates
 * the handle and later ones only raise its count; giving uses back lowers it, and the texture
 * stays until a cleanup finds the count at zero. The methods are static and work on the entries of
 * a single instance, whose construction also starts forwarding the texture reset notification to
 * the shader reset.
 */
#include "framework/display/TVETextureCache.h"

#include "Notifications.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/TexturePool.h"
#include "framework/display/AssetDensity.h"
#include "framework/display/NonRetinaImages.h"
#include "framework/display/TVECCTexture2D.h"
#include "framework/display/TVEShaderCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/services/TVENotificationCenter.h"

namespace tolvane {
namespace {

// A handle looks for a texture under its bare name before it reads any file.
void OfferHalfSizeImage(const std::string& name, bool skipHalfSize, const std::string& extension) {
    const AssetDensity density(skipHalfSize);
    if (!density.isHd || EngineUtils::GetInstance()->getIsHDDisplay()) return;
    const std::string copy = NonRetinaImages::UpToDateCopyOf(density.FileName(name, extension));
    // Stores the copy under the bare name rather than its own file name, which is what lets the
    // handle's lookup find it.
    if (!copy.empty()) engine::TextureCache::Shared()->Load(copy, name);
}

}  // namespace

TVETextureCache::TVETextureCache() {
    observations_.Add(notification::kResetTextureCache, [] {
        TVENotificationCenter::sharedNotificationCenter()->postNotification(
            notification::kResetShader, /*replace=*/true);
    });
}

TVETextureCache* TVETextureCache::GetInstance() {
    static auto* cache = new TVETextureCache;
    return cache;
}

TVETexture2D* TVETextureCache::LoadTexture(const std::string& name, bool skipHalfSize,
                                           const std::string& extension) {
    // Creates an entry with no handle for a new name. An entry whose count fell to 0 before a
    // cleanup still has its handle, so it goes back to 1 without loading.
    TVETextureStorage& storage = GetInstance()->textures_[name];
    if (!storage.handle) {
        // Has to run before the handle loads, or the handle would already have read the full-size
        // file.
        OfferHalfSizeImage(name, skipHalfSize, extension);
        storage.handle = engine::MakeRef<TVETexture2D>();
        storage.handle->LoadTexture(name, extension);
    }
    ++storage.useCount;
    return storage.handle.get();
}

TVETexture2D* TVETextureCache::GetTextureWithName(const std::string& name) {
    const TVETextureStorage* storage = Find(name);
    return storage ? storage->handle.get() : nullptr;
}

int TVETextureCache::GetUseCount(const std::string& name) {
    const TVETextureStorage* storage = Find(name);
    return storage ? storage->useCount : 0;
}

int TVETextureCache::TotalUseCount() {
    int uses = 0;
    for (const auto& [name, storage] : GetInstance()->textures_) uses += storage.useCount;
    return uses;
}

void TVETextureCache::UnloadTexture(const std::string& name) {
    TVETextureStorage* storage = Find(name);
    // The count stops at 0, because a negative one would not pass the cleanup's test for 0.
    if (storage && storage->useCount > 0) --storage->useCount;
}

void TVETextureCache::CleanUpTextures() {
    std::erase_if(GetInstance()->textures_, [](const auto& entry) {
        const TVETextureStorage& storage = entry.second;
        // Unloads explicitly because a `TextureUse` can still own the handle after a forced
        // removal; erasing the entry alone would then leave the texture in place.
        if (storage.useCount == 0) storage.handle->Unload();
        return storage.useCount == 0;
    });
}

void TVETextureCache::forceRemoveAllTextures() {
    for (auto& [name, storage] : GetInstance()->textures_) storage.useCount = 0;
    CleanUpTextures();
}

void TVETextureCache::FillAhead(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const TVETexture2D* loaded = GetTextureWithName(name);
        // A cached handle that is empty does not count as loaded, so its name is still requested.
        if (loaded && loaded->GetTexture()) continue;
        // The file that `TVETexture2D::LoadTexture` reads.
        engine::TexturePool::FillAhead(AssetDensity(/*skipHalfSize=*/true).FileName(name, "png"));
    }
}

void TVETextureCache::ResetShader() {
    // The shaders come first, since the textures take their program from what was just rebuilt.
    TVEShaderCache::sharedShaderCache()->ReloadShader();
    ResetShaderForAllTexture();
}

void TVETextureCache::ResetShaderForAllTexture() {
    for (const auto& [name, storage] : GetInstance()->textures_) {
        if (auto* texture = storage.handle->GetTexture())
            TVECCTexture2D(*texture).SetShaderProgram();
    }
}

// Looks up without `[]`, which would add an entry with a null handle and a count of 0 that
// `CleanUpTextures` would then dereference.
TVETextureCache::TVETextureStorage* TVETextureCache::Find(const std::string& name) {
    auto& textures = GetInstance()->textures_;
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : &found->second;
}

}  // namespace tolvane
