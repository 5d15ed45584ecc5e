#pragma once

#include <optional>
#include <string>

#include "framework/text/TVETTFLabel.h"
#include "popups/kit/PopUp.h"

namespace slots {

// A number between an up and a down button, in the machine's own skin. The machine keeps it, queues
// it again and again, and answers each button with `SetText`. A release outside closes it.
class BetEditPopUp : public PopUp {
public:
    enum Result { kUp, kDown };

    // Also before the popup is loaded.
    void SetText(int number);
    // Empty while the popup is not loaded.
    std::string ShownText() const { return label_ ? label_->getText() : ""; }

    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

protected:
    // The frames are named within the machine's folder of the sheet.
    struct Layout {
        std::string panel;
        std::string upButton;
        std::string downButton;
        Point label;
    };

    BetEditPopUp(PopUpID id, Layout layout, const std::string& skinFolder,
                 const std::string& machineName);

private:
    void AddButton(Result result, const std::string& name);
    void UseSkinTexture(Picture& picture) const;

    Layout layout_;
    std::string framePrefix_;
    std::string textureName_;
    int number_ = 0;
    std::optional<tolvane::TVETTFLabel> label_;
};

}  // namespace slots
