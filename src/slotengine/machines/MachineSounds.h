#pragma once

#include "engine/audio/AudioEngine.h"

namespace veltrano {

class Grid;
class ReelStripSimulator;

// What a machine of the game sounds like. Most of it comes from the machine's own folder.
class MachineSounds {
public:
    static void PlayAmbience();
    static void PlayFreeSpinMusic();
    static void PlayWin();
    static void StopAll();

    // The four tunes take turns.
    void PlaySpinMusic(int spinCount);
    void StopSpinMusic();
    // Also starts and ends the drum roll of the reels that may still bring the bonus.
    void PlayReelStop(int reel, const Grid& grid, const ReelStripSimulator& reels);

private:
    engine::EffectId spinSoundId_ = engine::kNoEffect;
    engine::EffectId timpaniSoundId_ = engine::kNoEffect;
};

}  // namespace veltrano
