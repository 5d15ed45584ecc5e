#pragma once

#include <string>

namespace engine {

// Names one playing of an effect. An id is never used twice, so a stale one stops nothing.
using EffectId = unsigned;
inline constexpr EffectId kNoEffect = 0;

// One piece of background music and any number of effects, wav or mp3, by the paths that
// `FileUtils` takes. Volumes run from 0 to 1. Any thread may call it. Without a sound device it is
// silent, but still reports missing sounds and still counts looping music as playing.
class AudioEngine {
public:
    // Replaces the music that is playing.
    static void PlayMusic(const std::string& path, bool loop);
    static void StopMusic();
    static void PauseMusic();
    static void ResumeMusic();
    // Paused music is not playing.
    static bool IsMusicPlaying();
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    // `kNoEffect` when nothing came to play. An effect that loops belongs in a `LoopingEffect`.
    static EffectId PlayEffect(const std::string& path, bool loop = false);
    static void StopEffect(EffectId id);
    static bool IsEffectPlaying(EffectId id);
    static void StopAllEffects();
    static void PauseAllEffects();
    static void ResumeAllEffects();
    static float EffectsVolume();
    static void SetEffectsVolume(float volume);

    // Stops everything and lets go of the device and the decoded sounds, until the next sound.
    static void End();
};

}  // namespace engine
