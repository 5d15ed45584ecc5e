#include "slotengine/skins/SkinTextures.h"

#include "engine/system/Log.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

constexpr bool kSkipHalfSize = true;

}  // namespace

bool SkinTextures::Load(const std::string& folder, const std::vector<std::string>& images) {
    for (const std::string& image : images) {
        const std::string name = TextureNameIn(folder, image);
        const bool sheet = tolvane::TVESpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(
            name, kSkipHalfSize);
        tolvane::TextureUse& use = uses_[name] = tolvane::TextureUse(name, kSkipHalfSize);
        if (sheet && use.get()->GetTexture()) continue;
        engine::LogFailure("The picture %s of %s did not load whole", image.c_str(),
                           folder.c_str());
        whole_ = false;
    }
    return whole_;
}

void SkinTextures::Unload() {
    for (const auto& [name, use] : uses_) {
        tolvane::TVESpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(name,
                                                                                 kSkipHalfSize);
    }
    uses_.clear();
    whole_ = true;
}

}  // namespace veltrano
