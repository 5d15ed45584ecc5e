/*
 * Carries out what popups share on closing: ending tweens, buttons and sound, and leaving the
 * queue.
 */
#include "popups/kit/PopUp.h"

#include "framework/screen/DimWindow.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"

namespace slots {

using engine::AudioEngine;

void PopUp::UnloadContent() {
    tweens_.Clear();
    buttons_.Clear();
    // Forgets the sound as it stops it, so a second unload cannot stop it again by its old id.
    AudioEngine::StopEffect(std::exchange(sound_, engine::kNoEffect));
}

void PopUp::DrawOverlay() { tolvane::DimWindow(kOverlayAlpha); }

void PopUp::PlayUntilClosed(const std::string& sound) { sound_ = AudioEngine::PlayEffect(sound); }

std::string PopUp::MachineSound(const std::string& name) {
    return GameUtil::GetInstance()->GetAssetFolderPath() + name;
}

void PopUp::Dismiss() { tolvane::PopUpManager::GetInstance()->removePopUp(); }

int PopUp::DismissOnButton(int x, int y) {
    const int result = buttons_.Release(x, y);
    // No member is touched after Dismiss; the answer waits in a local.
    if (result != kNoButton) Dismiss();
    return result;
}

}  // namespace slots
