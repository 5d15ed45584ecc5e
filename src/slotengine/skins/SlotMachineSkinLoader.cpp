/*
 * Ties a machine's skin, textures, reels and bet data into one screen. The constructor only reads
 * the skin definition and creates the parts; `LoadContent` then fills them in a fixed order, and
 * `UnloadContent` lets go of them. An unusable skin leaves `parsedData_` empty, and the steps that
 * need it are skipped. Text for a label the skin lacks is dropped, so derived controllers can
 * update values without checking.
 */
#include "slotengine/skins/SlotMachineSkinLoader.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "framework/text/TVETTFLabel.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "slotengine/skins/SkinBuilder.h"

namespace veltrano {

// The skin and the reels are both read from `skinFolder_`, which must stay declared before them.
SlotMachineSkinLoader::SlotMachineSkinLoader(const std::string& machineId)
    : slotMachienName_(machineId),
      skinFolder_(tolvane::TVEFileSaverAdapter::GetFilePathInDocuments(machineId) + "/"),
      parsedData_(SkinDefinition::Read(skinFolder_)),
      reels_(engine::MakeRef<ReelStripSimulator>(skinFolder_)),
      betData_(engine::MakeRef<SlotMachineDataManager>()) {
    ahead_.AddFolder(skinFolder_);
}

// Defined here because the header only declares the label, reel and bet data classes, whose
// references are released at this point.
SlotMachineSkinLoader::~SlotMachineSkinLoader() = default;

// The order matters: bet values need the labels that the elements create, and the reels load after
// the elements have set their icon places. The bet data gets the symbols last, and only if they
// could be read.
void SlotMachineSkinLoader::LoadContent() {
    LoadSkinTextures();
    LoadMachineElements();
    UpdateBetValues();
    reels_->LoadContent();
    if (const auto& symbols = reels_->getParsedData()) betData_->SetReelValues(symbols->reels);
}

void SlotMachineSkinLoader::UnloadContent() {
    ahead_.Clear();
    textures_.Unload();
    reels_->UnloadContent();
    // From here on the machine is not playable, and loading again would build nothing until a new
    // skin is set.
    parsedData_.reset();
}

void SlotMachineSkinLoader::Update(int64_t /*milliseconds*/) { reels_->Update(); }

bool SlotMachineSkinLoader::IsPlayable() const {
    return parsedData_ && textures_.IsWhole() && reels_->IsLoaded();
}

void SlotMachineSkinLoader::LoadSkinTextures() {
    // The result is not used here; `textures_` remembers it for `IsPlayable`.
    if (parsedData_) textures_.Load(skinFolder_, parsedData_->usedTextures);
}

void SlotMachineSkinLoader::LoadMachineElements() { BuildElements(kGenericSkinStyle); }

// The builder lives only for this call. Buttons bind to the screen, not to the builder, so nothing
// refers to it afterwards.
void SlotMachineSkinLoader::BuildElements(const SkinStyle& style) {
    if (parsedData_) SkinBuilder(*this, *parsedData_, style).Build();
}

void SlotMachineSkinLoader::UpdateWinAmount() {
    const int64_t win = betData_->GetWinningAmount();
    // A win of 0 shows "Good Luck!", and one of 250 shows "Spin Pays $250".
    SetLabelText(SkinLabel::Win, win < 1 ? "Good Luck!" : "Spin Pays $" + std::to_string(win));
}

void SlotMachineSkinLoader::UpdateBetValues() {
    SetLabelText(SkinLabel::TotalBet, std::to_string(betData_->GetTotalBet()));
    SetLabelText(SkinLabel::BetLines, std::to_string(betData_->GetBetLines()));
    SetLabelText(SkinLabel::BetPerLine, std::to_string(betData_->GetBetAmountPerLine()));
}

std::string SlotMachineSkinLoader::LabelText(SkinLabel label) const {
    const auto found = labels_.find(label);
    return found == labels_.end() ? "" : found->second->getText();
}

void SlotMachineSkinLoader::SetLabelText(SkinLabel label, const std::string& text) {
    if (const auto found = labels_.find(label); found != labels_.end())
        found->second->setText(text);
}

void SlotMachineSkinLoader::SetSpinButtonState(ButtonStates state) {
    if (spinButton_) spinButton_->setCurrentState(state);
}

// The builder writes the icon places into the reels held at that time and adds those to the
// display; reels set later would get neither.
void SlotMachineSkinLoader::SetReels(engine::Ref<ReelStripSimulator> reels) {
    reels_ = std::move(reels);
}

// `LoadContent` gives the reel symbols to the object held at that moment, so a replacement belongs
// before it.
void SlotMachineSkinLoader::SetBetData(engine::Ref<SlotMachineDataManager> betData) {
    betData_ = std::move(betData);
}

}  // namespace veltrano
