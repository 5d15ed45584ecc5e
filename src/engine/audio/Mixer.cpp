#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

int Repeats(bool loop) { return loop ? -1 : 0; }

int Loudness(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void LogUndecodable(const std::string& path) {
    LogFailure("Cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
}

}  // namespace

void Mixer::Free::operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }

void Mixer::Free::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

std::unique_ptr<Mixer> Mixer::Open() {
    // Unless the host wants it so, sound must not turn an interrupt into an event nobody reads.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_DEFAULT);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        Log("No sound device, so the game is silent: %s", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::PlayMusic(const std::string& path, bool loop) {
    StopMusic();
    musicFile_ = FileUtils::ReadFile(path).value_or("");
    music_.reset(Mix_LoadMUS_RW(StreamOver(musicFile_), /*freesrc=*/1));
    if (music_ && Mix_PlayMusic(music_.get(), Repeats(loop)) == 0) return true;
    LogUndecodable(path);
    return false;
}

void Mixer::StopMusic() { music_.reset(); }

void Mixer::SetMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

bool Mixer::HasMusicEnded() const { return !Mix_PlayingMusic(); }

bool Mixer::PlayEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* effect = Decoded(path);
    const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, Repeats(loop)) : -1;
    if (channel < 0) return false;
    lastPlayedOn_[channel] = id;
    return true;
}

void Mixer::StopEffect(EffectId id) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (lastPlayedOn_[channel] == id) Mix_HaltChannel(channel);
    }
}

bool Mixer::IsEffectPlaying(EffectId id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (lastPlayedOn_[channel] == id) return Mix_Playing(channel);
    }
    return false;
}

void Mixer::StopAllEffects() { Mix_HaltChannel(kAllChannels); }

void Mixer::SetEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::SetVolumes(float music, float effects) {
    Mix_VolumeMusic(Loudness(music));
    Mix_Volume(kAllChannels, Loudness(effects));
}

Mix_Chunk* Mixer::Decoded(const std::string& path) {
    Effect& effect = effects_[path];
    const int64_t fileTime = FileUtils::ModificationTime(path);
    if (!effect.samples || effect.fileTime != fileTime) {
        const std::string file = FileUtils::ReadFile(path).value_or("");
        effect.samples.reset(Mix_LoadWAV_RW(StreamOver(file), /*freesrc=*/1));
        effect.fileTime = fileTime;
        if (!effect.samples) LogUndecodable(path);
    }
    return effect.samples.get();
}

}  // namespace engine
