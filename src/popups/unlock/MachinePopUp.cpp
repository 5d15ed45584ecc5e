/*
 * Builds what the machine popups have in common and finds the picture of the machine by its name.
 * A placeholder is set up first; if the game data yields an icon path, the loaded texture is drawn
 * instead. The path is kept, so a shader reset can load the picture again without a new search.
 * Derived classes call DrawBackdrop and DrawMachine from their own Draw.
 */
#include "popups/unlock/MachinePopUp.h"

#include "bridge/MiscAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"

namespace slots {

MachinePopUp::MachinePopUp(PopUpID id, std::string machineName, Layout layout)
    : PopUp(id, {"popups", "coinsAdded", "characters", "lobby"}),
      machineName_(std::move(machineName)),
      layout_(layout) {}

void MachinePopUp::LoadContent() {
    panel_.Show(kLargePanel);
    glow_.Show("popups/starglow");
    lady_.Show("characters/lady/ladyRight", panel_.At(-120, -25));
    buttons_.Add(kClose, kCloseButton, panel_.At(180, 132));
    placeholder_.Show("lobby/machine");
    placeholder_.SetScaleFromCenter(0.6f);
    // The placeholder has to be in its place before LoadPicture, because SetImage centres the
    // picture on it.
    placeholder_.MovePosition(layout_.placeholder.x, layout_.placeholder.y);
    FindIconPath();
    LoadPicture();
}

void MachinePopUp::FindIconPath() {
    // Before the attributes have arrived the path stays empty, as it does for an unknown name.
    if (!GameUtil::GetInstance()->IsMachineAttributesLoaded()) return;
    const GameData& data = *GameData::GetInstance();
    for (int i = 0; i < data.GetNumberOfMachines(); ++i) {
        if (data.GetMachineName(i) != machineName_) continue;
        iconPath_ = data.GetMachineIconPath(i);
        return;
    }
}

void MachinePopUp::LoadPicture() {
    if (!iconPath_.empty()) SetImage(tolvane::Misc().GetImageFromPath(iconPath_));
}

void MachinePopUp::SetImage(const engine::Ref<engine::Texture2D>& texture) {
    picture_.SetImage(texture);
    picture_.SetScalingFactor(layout_.pictureScale);
    picture_.SetCenter(placeholder_.GetCenter());
}

void MachinePopUp::DrawBackdrop() {
    panel_.Draw();
    buttons_[kClose].Draw();
    glow_.SetCenter(panel_.GetCenter() + layout_.glow);
    glow_.Draw();
}

void MachinePopUp::DrawMachine() { picture_.HasImage() ? picture_.Draw() : placeholder_.Draw(); }

}  // namespace slots
