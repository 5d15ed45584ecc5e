/*
 * Finds frames by name and looks up the atlas on demand, so an animation can exist before its
 * texture is loaded.
 */
#include "framework/display/TVESpriteAnimation.h"

#include "engine/system/Log.h"
#include "framework/display/TVETextureCache.h"

namespace tolvane {

TVESpriteAnimation::TVESpriteAnimation(std::string textureName, std::string sheetName)
    : textureName_(std::move(textureName)), sheetName_(std::move(sheetName)) {}

int TVESpriteAnimation::FrameIndexWithName(std::string_view name) const {
    // When names repeat, the first frame wins.
    for (int index = 0; index < count(); ++index) {
        if (frames_[index].CheckFrameName(name)) return index;
    }
    return kNoFrame;
}

engine::Texture2D* TVESpriteAnimation::GetTexture() {
    // While the link yields nothing, each call searches the cache again. The sheet's name is tried
    // first, then the image name.
    if (texture_.get()) return texture_.get();
    const TVETexture2D* handle = TVETextureCache::GetTextureWithName(sheetName_);
    if (!handle) handle = TVETextureCache::GetTextureWithName(textureName_);
    if (!handle) engine::LogMissingAsset("texture", sheetName_);
    texture_ = TVETexture2D::Link(handle);
    return texture_.get();
}

}  // namespace tolvane
