/*
 * Plays one piece of music and many short effects through SDL_mixer. Music is streamed from file
 * bytes held in memory, while effects are decoded whole and kept by path within a byte budget. An
 * effect goes through `Decoded`, which reuses a kept one or makes room and decodes, and then to a
 * free channel, where its id is noted so that it can be stopped later. It has no lock of its own;
 * `AudioEngine` calls it under one.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/SoundLength.h"
#include "engine/core/Text.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 of them last about 23 milliseconds, which is roughly what the
// buffer adds to a sound's delay.
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

int Repeats(bool loop) { return loop ? -1 : 0; }

// Rounds to SDL_mixer's scale, whose top is 128: a volume of 0.5 gives 64.
int Loudness(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Copies nothing, so the bytes must outlive the stream and whatever still reads from it.
SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void LogUndecodable(const std::string& path, const std::string& why = Mix_GetError()) {
    LogFailure("Cannot decode the sound %s: %s", path.c_str(), why.c_str());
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
    std::unique_ptr<Mixer> mixer(new Mixer);
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or format than was asked for, and the sizes of decoded
    // effects depend on the real ones.
    Mix_QuerySpec(&mixer->deviceRate_, &format, &channels);
    // With 16-bit stereo this is 16 / 8 * 2 = 4 bytes a frame.
    mixer->deviceFrameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return mixer;
}

Mixer::~Mixer() {
    // Music and effects must be freed while the mixer is still open. Left to the members' own
    // destructors, that would happen after this body.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::PlayMusic(const std::string& path, bool loop) {
    // The old music reads from `musicFile_`, so it has to go before those bytes are replaced.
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
    Effect* effect = Decoded(path);
    // A missing effect and a lack of free channels both end as -1. Only the first has been logged.
    const int channel =
        effect ? Mix_PlayChannel(kAnyChannel, effect->samples.get(), Repeats(loop)) : -1;
    if (channel < 0) return false;
    effect->lastPlayed = ++plays_;
    // Overwrites the id of the effect that used this channel before, so that stale id no longer
    // matches here.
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

// The noted ids stay, but a halted channel no longer reports that it plays.
void Mixer::StopAllEffects() { Mix_HaltChannel(kAllChannels); }

void Mixer::SetEffectsPaused(bool paused) {
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Mixer::SetVolumes(float music, float effects) {
    Mix_VolumeMusic(Loudness(music));
    Mix_Volume(kAllChannels, Loudness(effects));
}

Mixer::Effect* Mixer::Decoded(const std::string& path) {
    const int64_t fileTime = FileUtils::ModificationTime(path);
    if (auto kept = effects_.find(path); kept != effects_.end()) {
        if (kept->second.fileTime == fileTime) return &kept->second;
        // The file has changed since it was decoded, so the kept samples are dropped and decoded
        // anew below.
        Forget(kept);
    }
    const std::string file = FileUtils::ReadFile(path).value_or("");
    std::string why;
    // The length is worked out before decoding, so an oversized file is refused before its samples
    // take up memory. Two seconds at 44100 with 4-byte frames come to 88200 * 4 = 352800 bytes.
    const std::optional<int64_t> frames = DecodedFrames(file, deviceRate_, why);
    if (!frames) return LogUndecodable(path, why), nullptr;
    const int64_t bytes = *frames * deviceFrameBytes_;
    if (bytes > int64_t{kLongestEffectSeconds} * deviceRate_ * deviceFrameBytes_) {
        LogUndecodable(path, Format("it would last longer than %d seconds", kLongestEffectSeconds));
        return nullptr;
    }
    if (!MakeRoomFor(bytes)) {
        LogUndecodable(path, "the effects that play now leave no room for it");
        return nullptr;
    }
    std::unique_ptr<Mix_Chunk, Free> samples(Mix_LoadWAV_RW(StreamOver(file), /*freesrc=*/1));
    if (!samples) return LogUndecodable(path), nullptr;
    // Counts the real size and not the estimate, since `Forget` subtracts this same number.
    effectBytes_ += samples->alen;
    return &(effects_[path] = Effect{std::move(samples), fileTime});
}

// Drops the effects played longest ago until the new one fits. Each round removes one or gives up,
// so it ends. If it gives up, those already dropped stay dropped.
bool Mixer::MakeRoomFor(int64_t bytes) {
    while (effectBytes_ + bytes > kEffectsBudget) {
        auto oldest = effects_.end();
        for (auto effect = effects_.begin(); effect != effects_.end(); ++effect) {
            const bool older =
                oldest == effects_.end() || effect->second.lastPlayed < oldest->second.lastPlayed;
            if (older && !IsPlaying(effect->second.samples.get())) oldest = effect;
        }
        if (oldest == effects_.end()) return false;
        Forget(oldest);
    }
    return true;
}

// Freeing an effect halts it wherever it still plays, which only a change of its file may do.
void Mixer::Forget(std::map<std::string, Effect>::iterator effect) {
    // The size is read first, because erasing the entry frees the samples.
    effectBytes_ -= effect->second.samples->alen;
    effects_.erase(effect);
}

// The mixer's thread reads a chunk as long as it plays, paused or not: room is never made by
// cutting one short.
bool Mixer::IsPlaying(const Mix_Chunk* samples) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel still names its last chunk after it has finished, so the chunk alone does not
        // show that it plays.
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == samples) return true;
    }
    return false;
}

}  // namespace engine
