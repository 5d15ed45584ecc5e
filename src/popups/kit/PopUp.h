#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "framework/screen/IPopUp.h"
#include "framework/services/Tweens.h"
#include "popups/PopUpID.h"
#include "popups/kit/ButtonGroup.h"
#include "popups/kit/Sheets.h"

namespace slots {

// What the game's popups share, so that each is only its layout and its answer. Sheets and fonts
// are members: a popup gives back what it took when it dies, whether or not it was ever shown.
class PopUp : public tolvane::IPopUp {
public:
    int GetPopUpID() override { return id_; }
    void UnloadContent() override;
    void Update() override {}
    void HandleTouchAt(int x, int y) override { buttons_.Press(x, y); }
    void HandleMoveAt(int x, int y) override { buttons_.Move(x, y); }
    int HandleEndAt(int x, int y) override { return buttons_.Release(x, y); }

    // Where its buttons are, for whoever plays the game by script.
    ButtonGroup& Buttons() { return buttons_; }

protected:
    PopUp(PopUpID id, std::initializer_list<std::string> sheets) : sheets_(sheets), id_(id) {}

    static void DrawOverlay();
    static void PlayEffect(const std::string& sound) { engine::AudioEngine::PlayEffect(sound); }
    // Stopped when the popup is unloaded.
    void PlayUntilClosed(const std::string& sound);
    // The path of one of the current machine's sounds.
    static std::string MachineSound(const std::string& name);

    // Takes this popup off the queue: the last thing that a handler does.
    static void Dismiss();
    // The answer of a popup that removes itself whichever button is released.
    int DismissOnButton(int x, int y);

    Sheets sheets_;
    Picture panel_;
    ButtonGroup buttons_;
    tolvane::Tweens tweens_;

private:
    PopUpID id_;
    engine::EffectId sound_ = engine::kNoEffect;
};

}  // namespace slots
