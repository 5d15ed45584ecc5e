#pragma once

#include "framework/screen/TVEGameLayer.h"

namespace tolvane {
class PopUpManager;
}

namespace slots {

// The game's root layer: puts the popup queue in front of the screens, answers the shader-reset
// request, and turns one machine icon a frame into a texture.
class BRMGameLayer : public tolvane::TVEGameLayer {
public:
    BRMGameLayer();

    void OnEnter() override;
    void Draw() override;
    void TouchesBegan(const engine::Touches& touches) override;
    void TouchesMoved(const engine::Touches& touches) override;
    void TouchesEnded(const engine::Touches& touches) override;

private:
    // Hands the first touch to the popup queue; false when that is empty.
    static bool TouchPopUp(void (tolvane::PopUpManager::*handler)(int, int),
                           const engine::Touches& touches);
    void ResetShaders();
    void LoadImagesFromWeb();

    size_t iconIndex_ = 0;
    tolvane::Observations catalogueObservation_;
};

}  // namespace slots
