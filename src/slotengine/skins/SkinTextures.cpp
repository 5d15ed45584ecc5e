#include "slotengine/skins/SkinTextures.h"

#include "framework/display/TVESpriteFrameCache.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

constexpr bool kSkipHalfSize = true;

}  // namespace

void SkinTextures::Load(const std::string& folder, const std::vector<std::string>& images) {
    for (const std::string& image : images) {
        const std::string name = TextureNameIn(folder, image);
        uses_[name] = tolvane::TextureUse::WithSheet(name, kSkipHalfSize);
    }
}

void SkinTextures::Unload() {
    for (const auto& [name, use] : uses_) {
        tolvane::TVESpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(name,
                                                                                 kSkipHalfSize);
    }
    uses_.clear();
}

}  // namespace veltrano
