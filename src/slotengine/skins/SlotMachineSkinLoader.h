#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/display/ArtAhead.h"
#include "slotengine/skins/SkinDefinition.h"
#include "slotengine/skins/SkinStyle.h"
#include "slotengine/skins/SkinTextures.h"
#include "slotengine/skins/SlotInteractiveScreen.h"

namespace tolvane {
class TVETTFLabel;
}

namespace veltrano {

class ReelStripSimulator;
class SlotMachineDataManager;

// The look of a machine: the sprites, buttons, labels and reel window that its downloaded skin
// file describes. The machine controllers derive from it and give the buttons their meaning.
class SlotMachineSkinLoader : public SlotInteractiveScreen {
public:
    explicit SlotMachineSkinLoader(const std::string& machineId);
    ~SlotMachineSkinLoader() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;

    // After loading: false when the skin or the symbol definition was unusable, or a picture of
    // theirs did not load whole, which is logged.
    // Such a machine is safe to update, draw and unload, but it cannot be played.
    bool IsPlayable() const;

    virtual void BetUpButtonAction() {}
    virtual void BetDownButtonAction() {}
    virtual void BetButtonAction() {}
    virtual void BetMaxButtonAction() {}
    virtual void LineButtonAction() {}
    virtual void MaxLineButtonAction() {}
    virtual void SpinButtonAction() {}
    virtual void PayTableButtonAction() {}
    virtual void Spin(engine::Object* /*sender*/) {}
    virtual void GetDataForSpin() {}

    virtual void LoadMachineElements();
    virtual void UpdateWinAmount();
    virtual void UpdateBetValues();
    void SetLineWinText(const std::string& text) { SetLabelText(SkinLabel::LineWin, text); }
    // Empty when the skin has no such label.
    std::string LabelText(SkinLabel label) const;

    const std::string& getSlotMachienName() const { return slotMachienName_; }
    void setSlotMachienName(std::string name) { slotMachienName_ = std::move(name); }
    // The machine's folder in the documents folder; the path ends in a slash.
    const std::string& getSkinFolder() const { return skinFolder_; }
    void setSkinFolder(std::string folder) { skinFolder_ = std::move(folder); }
    const std::optional<SkinDefinition>& getParsedData() const { return parsedData_; }
    void setParsedData(std::optional<SkinDefinition> skin) { parsedData_ = std::move(skin); }
    // Null when the skin has none.
    SlotsButton* getSpinButton() const { return spinButton_; }
    void setSpinButton(SlotsButton* button) { spinButton_ = button; }

    ReelStripSimulator& reels() const { return *reels_; }
    SlotMachineDataManager& betData() const { return *betData_; }

protected:
    void LoadSkinTextures();
    void BuildElements(const SkinStyle& style);
    // These two do nothing when the skin lacks the label or the button.
    void SetLabelText(SkinLabel label, const std::string& text);
    void SetSpinButtonState(ButtonStates state);

    void SetReels(engine::Ref<ReelStripSimulator> reels);  // Before the elements are built.
    void SetBetData(engine::Ref<SlotMachineDataManager> betData);

private:
    friend class SkinBuilder;

    std::string slotMachienName_;
    std::string skinFolder_;
    // The machine's art, from the moment it is chosen until it is unloaded.
    tolvane::ArtAhead ahead_;
    std::optional<SkinDefinition> parsedData_;
    SkinTextures textures_;
    SlotsButton* spinButton_ = nullptr;
    std::map<SkinLabel, engine::Ref<tolvane::TVETTFLabel>> labels_;
    engine::Ref<ReelStripSimulator> reels_;
    engine::Ref<SlotMachineDataManager> betData_;
};

}  // namespace veltrano
