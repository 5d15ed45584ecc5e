/*
 * Turns the stored sound switch into volumes of 1 or 0. SetSoundOn applies a new choice and saves
 * it, while ApplySoundSetting applies the one already stored.
 */
#include "screens/options/SoundSetting.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "engine/audio/AudioEngine.h"
#include "framework/screen/EngineUtils.h"

namespace slots {
namespace {

// Music and effects are set in both EngineUtils and AudioEngine, so the two agree.
void SetVolumes(bool on) {
    const float volume = on ? 1 : 0;
    tolvane::EngineUtils::GetInstance()->setMusicVolume(volume);
    tolvane::EngineUtils::GetInstance()->setSoundVolume(volume);
    engine::AudioEngine::SetMusicVolume(volume);
    engine::AudioEngine::SetEffectsVolume(volume);
}

}  // namespace

// Sound is on until a choice has been stored.
bool IsSoundOn() { return tolvane::Misc().GetBoolean(stored_key::kSound, true); }

void SetSoundOn(bool on) {
    SetVolumes(on);
    tolvane::Misc().SaveBoolean(stored_key::kSound, on);
}

void ApplySoundSetting() { SetVolumes(IsSoundOn()); }

}  // namespace slots
