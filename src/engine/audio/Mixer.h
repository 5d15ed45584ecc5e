#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The open sound device, with what plays on it. It belongs to the `AudioEngine`, which guards it.
class Mixer {
public:
    // Null, with a log line, when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    // False when the file is not music.
    bool PlayMusic(const std::string& path, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    bool HasMusicEnded() const;

    // An effect is decoded once and kept until its file changes, as a download may make it.
    // False when it is not a sound or every channel is busy.
    bool PlayEffect(EffectId id, const std::string& path, bool loop);
    void StopEffect(EffectId id);
    bool IsEffectPlaying(EffectId id) const;
    void StopAllEffects();
    void SetEffectsPaused(bool paused);

    void SetVolumes(float music, float effects);

private:
    struct Free {
        void operator()(Mix_Chunk* effect) const;
        void operator()(_Mix_Music* music) const;
    };

    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> samples;
        int64_t fileTime = 0;
    };

    static constexpr int kChannels = 32;

    Mixer() = default;

    Mix_Chunk* Decoded(const std::string& path);

    std::string musicFile_;  // Music is decoded from these bytes while it plays.
    std::unique_ptr<_Mix_Music, Free> music_;
    std::map<std::string, Effect> effects_;
    std::array<EffectId, kChannels> lastPlayedOn_{};
};

}  // namespace engine
