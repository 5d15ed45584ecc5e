#pragma once

#include <string>

#include "popups/kit/LoosePicture.h"
#include "popups/kit/PopUp.h"

namespace slots {

// A popup in which the lady presents one machine's picture. It removes itself and reports no
// button.
class MachinePopUp : public PopUp {
public:
    enum Button { kGreen, kClose };

    void LoadContent() override;
    void HandleShaderReset() override { LoadPicture(); }

    // Without a texture the placeholder is shown.
    void SetImage(const engine::Ref<engine::Texture2D>& texture);
    // The downloaded file that is shown; empty when there is none.
    const std::string& iconPath() const { return iconPath_; }

protected:
    struct Layout {
        Offset glow;  // From the panel's centre.
        Offset placeholder;
        float pictureScale = 1;
    };

    MachinePopUp(PopUpID id, std::string machineName, Layout layout);

    void DrawBackdrop();
    void DrawMachine();

    const std::string machineName_;
    Picture glow_;
    Picture lady_;

private:
    void FindIconPath();
    void LoadPicture();

    const Layout layout_;
    std::string iconPath_;
    Picture placeholder_;
    LoosePicture picture_;
};

}  // namespace slots
