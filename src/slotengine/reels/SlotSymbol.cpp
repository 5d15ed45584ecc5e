/*
 * Fills one symbol's sprite from its definition entry: names and number first, then frame,
 * position and texture.
 */
#include "slotengine/reels/SlotSymbol.h"

#include "framework/display/TVETextureCache.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {

void SlotSymbol::LoadContent(const std::string& folder, const SymbolDefinition::Symbol& entry,
                             engine::Point centre) {
    packerId_ = ConvertToBasicEngineFormat(entry.packerId);
    textureName_ = TextureNameIn(folder, entry.textureName);
    winAnim_ = entry.winAnim;
    winOuterAnim_ = entry.winOutroAnim;
    iconId_ = engine::ToInt(entry.id);
    // The resting height starts at the given centre; afterwards only ResetInitialPositionY()
    // changes it.
    initialY_ = centre.y;

    LoadFrameWithName(packerId_);
    SetCenter(centre);
    SetTexture(tolvane::TVETextureCache::GetTextureWithName(textureName_));
}

}  // namespace veltrano
