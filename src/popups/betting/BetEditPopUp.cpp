/*
 * Draws the number panel and turns releases into `kUp`, `kDown` or a dismissal. It does not step
 * the number itself.
 */
#include "popups/betting/BetEditPopUp.h"

#include "framework/display/TVETextureCache.h"

namespace slots {

// The two names are joined as they come: "M" gives the frame prefix "M/", but nothing is put
// between `skinFolder` and "M".
BetEditPopUp::BetEditPopUp(PopUpID id, Layout layout, const std::string& skinFolder,
                           const std::string& machineName)
    : PopUp(id, {}),
      layout_(std::move(layout)),
      framePrefix_(machineName + "/"),
      textureName_(skinFolder + machineName) {}

// `number_` outlives the label, so a value set while unloaded is shown by the next `LoadContent`.
void BetEditPopUp::SetText(int number) {
    number_ = number;
    if (label_) label_->setText(std::to_string(number));
}

void BetEditPopUp::LoadContent() {
    panel_.Show(framePrefix_ + layout_.panel, kScreenCentre);
    UseSkinTexture(panel_);
    AddButton(kUp, layout_.upButton);
    AddButton(kDown, layout_.downButton);

    label_.emplace("Aachen BT", 10);
    label_->SetDimensions({50, 50});
    label_->SetCenter(layout_.label);
    SetText(number_);
}

void BetEditPopUp::UnloadContent() {
    PopUp::UnloadContent();
    label_.reset();
}

void BetEditPopUp::Draw() {
    panel_.Draw();
    buttons_.Draw();
    label_->Draw();
}

// The buttons are asked first. A release on the panel between them does nothing, so the popup
// stays open for the next step.
int BetEditPopUp::HandleEndAt(int x, int y) {
    const int result = buttons_.Release(x, y);
    if (result == kNoButton && !panel_.ContainsPoint(x, y)) Dismiss();
    return result;
}

void BetEditPopUp::AddButton(Result result, const std::string& name) {
    const std::string folder = framePrefix_ + name;
    UseSkinTexture(buttons_.Add(result, {folder + "/Enabled", folder + "/Holded"}, kScreenCentre));
}

void BetEditPopUp::UseSkinTexture(Picture& picture) const {
    picture.SetTexture(tolvane::TVETextureCache::GetTextureWithName(textureName_));
}

}  // namespace slots
