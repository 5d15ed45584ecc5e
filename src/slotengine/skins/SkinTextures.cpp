/*
 * Loads each listed image as a sprite sheet and a texture, and adds up the texels against a bound.
 * The total and the verdict carry over from one `Load` to the next, until `Unload` clears both.
 */
#include "slotengine/skins/SkinTextures.h"

#include "engine/system/Log.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

// Loading and removing a sheet have to pass the same value.
constexpr bool kSkipHalfSize = true;

// Returns false so that the caller can log and clear `whole_` in one statement.
bool TooMany(const std::string& folder) {
    engine::LogFailure("The pictures of %s come to more than a machine shows", folder.c_str());
    return false;
}

}  // namespace

bool SkinTextures::Load(const std::string& folder, const std::vector<std::string>& images) {
    for (const std::string& image : images) {
        // Checked before loading as well: a list that fills the bound exactly is accepted, but one
        // more picture is refused unread.
        if (texels_ >= kMostTexels) {
            whole_ = TooMany(folder);
            break;
        }
        const std::string name = TextureNameIn(folder, image);
        const bool sheet = tolvane::TVESpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(
            name, kSkipHalfSize);
        // A name listed twice keeps a single use, though its texels are counted twice.
        tolvane::TextureUse& use = uses_[name] = tolvane::TextureUse(name, kSkipHalfSize);
        const engine::Texture2D* texture = use.get()->GetTexture();
        // Widened before multiplying, so that large sides do not overflow an int.
        if (texture) texels_ += int64_t{texture->width()} * texture->height();
        // The last picture may take the list past the bound, as much as one more whole texture.
        if (texels_ > kMostTexels) {
            whole_ = TooMany(folder);
            break;
        }
        // After a failure the loop goes on, so that each faulty picture gets its own log line.
        if (sheet && texture) continue;
        engine::LogFailure("The picture %s of %s did not load whole", image.c_str(),
                           folder.c_str());
        whole_ = false;
    }
    return whole_;
}

// Also runs from the destructor, where after an earlier call it finds nothing left to remove.
void SkinTextures::Unload() {
    for (const auto& [name, use] : uses_) {
        tolvane::TVESpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(name,
                                                                                 kSkipHalfSize);
    }
    uses_.clear();
    texels_ = 0;
    whole_ = true;
}

}  // namespace veltrano
