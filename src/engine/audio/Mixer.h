#pragma once

#include <array>
#include <cstdint>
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

    // An effect that would last longer, decoded at the device's format, is refused before it is
    // decoded. The longest the game and its machines play, the big win's tune, lasts six seconds;
    // thirty leave room for a longer one and take some 5 MB at 44.1 kHz stereo.
    static constexpr int kLongestEffectSeconds = 30;
    // All decoded effects together. The game's own take some 6 MB and each machine's up to 8 MB,
    // so the game and the last few machines played fit.
    static constexpr int64_t kEffectsBudget = int64_t{32} << 20;

    // An effect is decoded once and kept until its file changes, as a download may make it, or
    // until room is needed for others and it has been played the least recently of those that do
    // not play now. False when it is not a sound, is too long, or every channel is busy.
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
        uint64_t lastPlayed = 0;
    };

    static constexpr int kChannels = 32;

    Mixer() = default;

    Effect* Decoded(const std::string& path);
    // False when even letting go of every effect that does not play leaves too little room.
    bool MakeRoomFor(int64_t bytes);
    void Forget(std::map<std::string, Effect>::iterator effect);
    bool IsPlaying(const Mix_Chunk* samples) const;

    std::string musicFile_;  // Music is decoded from these bytes while it plays.
    std::unique_ptr<_Mix_Music, Free> music_;
    std::map<std::string, Effect> effects_;
    int64_t effectBytes_ = 0;
    uint64_t plays_ = 0;
    int deviceRate_ = 0;
    int deviceFrameBytes_ = 0;
    std::array<EffectId, kChannels> lastPlayedOn_{};
};

}  // namespace engine
