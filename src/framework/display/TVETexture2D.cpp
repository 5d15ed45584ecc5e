/*
 * Fills and empties the slot that a handle shares with its links. A load asks the engine's texture
 * cache for the bare name before it reads a file, and whatever comes back goes through
 * `SetTexture`, which gives the old texture back first.
 */
#include "framework/display/TVETexture2D.h"

#include "engine/graphics/TextureCache.h"
#include "engine/system/Log.h"
#include "framework/display/TVECCTexture2D.h"
#include "framework/display/TVEUtils.h"

namespace tolvane {

TVETexture2D::TVETexture2D(engine::Ref<engine::Texture2D> texture) {
    SetTexture(std::move(texture));
}

void TVETexture2D::LoadTexture(const std::string& name, const std::string& extension) {
    name_ = name;
    engine::TextureCache& images = *engine::TextureCache::Shared();
    Slot texture = images.Find(name);
    // `AppendSuffix` rewrites its argument, so it works on a copy.
    std::string file = name;
    SetTexture(texture ? texture : images.Load(TVEUtils::AppendSuffix(file, extension)));
}

void TVETexture2D::SetTexture(engine::Ref<engine::Texture2D> texture) {
    Unload();
    *slot_ = std::move(texture);
    if (*slot_) TVECCTexture2D(**slot_).SetShaderProgram();
}

void TVETexture2D::Unload() { engine::TextureCache::Shared()->GiveBack(std::move(*slot_)); }

void TVETexture2D::UnloadMaskTexture() const {
    if (!GetTexture()) engine::Log("\nTrying to release an unallocated texture!");
}

}  // namespace tolvane
