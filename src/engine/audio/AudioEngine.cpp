/*
 * Keeps the game's view of its sound, such as what loops, what is paused and how loud it is, and
 * passes the work to a `Mixer` if a device could be opened. Each public call takes the one shared
 * `Audio` under its lock, so calls from several threads run one after another. The first sound
 * whose file exists opens the device, and `End` closes it until the next one.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "engine/system/Mutex.h"

namespace engine {
namespace {

enum class Music { None, Once, Looping };

// What loops is remembered here, so that the game behaves the same with and without a device.
struct Audio {
    // Null before the first sound, after `End`, and when no device could be opened, so each use
    // checks it.
    std::unique_ptr<Mixer> mixer;
    bool deviceTried = false;
    Music music = Music::None;
    bool musicPaused = false;
    std::set<EffectId> loopingEffects;
    EffectId lastEffect = kNoEffect;
    float musicVolume = 1;
    float effectsVolume = 1;

    // The device is opened for the first sound that exists.
    bool Prepare(const std::string& path) {
        if (!FileUtils::Exists(path)) {
            LogMissingAsset("sound", path);
            return false;
        }
        // Set even when opening fails, so a machine without a device is asked once and not at
        // every sound.
        if (!std::exchange(deviceTried, true)) {
            mixer = Mixer::Open();
            // Volumes may have been set before there was a mixer to take them.
            ApplyVolumes();
        }
        return true;
    }

    void ApplyVolumes() {
        if (mixer) mixer->SetVolumes(musicVolume, effectsVolume);
    }

    void StopMusic() {
        music = Music::None;
        if (mixer) mixer->StopMusic();
    }

    void SetMusicPaused(bool paused) {
        musicPaused = paused;
        if (mixer) mixer->SetMusicPaused(paused);
    }
};

// The process's one `Audio`, to oneself for as long as this lives.
class LockedAudio {
public:
    // A temporary `LockedAudio()` holds the lock up to the end of its statement. Calls with
    // several steps name a local instead, which keeps them together.
    Audio* operator->() const { return &Shared().audio; }

private:
    struct Guarded {
        Mutex mutex;
        Audio audio;
    };

    static Guarded& Shared() {
        // Not destroyed at exit, so a `LoopingEffect` that goes that late can still stop itself.
        static auto* shared = new Guarded;
        return *shared;
    }

    Lock lock_{Shared().mutex};
};

}  // namespace

void AudioEngine::PlayMusic(const std::string& path, bool loop) {
    const LockedAudio audio;
    // Comes before the check of the path, so even a missing file ends the old music.
    audio->StopMusic();
    if (!audio->Prepare(path)) return;
    if (audio->mixer && !audio->mixer->PlayMusic(path, loop)) return;
    audio->music = loop ? Music::Looping : Music::Once;
    // A pause left over from earlier music would otherwise hold back the new piece or have it
    // reported as not playing.
    audio->SetMusicPaused(false);
}

void AudioEngine::StopMusic() { LockedAudio()->StopMusic(); }

void AudioEngine::PauseMusic() { LockedAudio()->SetMusicPaused(true); }

void AudioEngine::ResumeMusic() { LockedAudio()->SetMusicPaused(false); }

bool AudioEngine::IsMusicPlaying() {
    const LockedAudio audio;
    if (audio->music == Music::None || audio->musicPaused) return false;
    // Without a device, looping music counts as playing until it is stopped, and music played once
    // counts as over right away.
    return audio->music == Music::Looping || (audio->mixer && !audio->mixer->HasMusicEnded());
}

float AudioEngine::MusicVolume() { return LockedAudio()->musicVolume; }

void AudioEngine::SetMusicVolume(float volume) {
    const LockedAudio audio;
    audio->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    audio->ApplyVolumes();
}

EffectId AudioEngine::PlayEffect(const std::string& path, bool loop) {
    const LockedAudio audio;
    if (!audio->Prepare(path)) return kNoEffect;
    // Counted up before use, so the first id is 1 and 0 stays free for `kNoEffect`. A failed play
    // uses up its id too.
    const EffectId id = ++audio->lastEffect;
    if (audio->mixer && !audio->mixer->PlayEffect(id, path, loop)) return kNoEffect;
    if (loop) audio->loopingEffects.insert(id);
    return id;
}

void AudioEngine::StopEffect(EffectId id) {
    const LockedAudio audio;
    audio->loopingEffects.erase(id);
    if (audio->mixer) audio->mixer->StopEffect(id);
}

bool AudioEngine::IsEffectPlaying(EffectId id) {
    const LockedAudio audio;
    return audio->mixer ? audio->mixer->IsEffectPlaying(id) : audio->loopingEffects.contains(id);
}

void AudioEngine::StopAllEffects() {
    const LockedAudio audio;
    audio->loopingEffects.clear();
    if (audio->mixer) audio->mixer->StopAllEffects();
}

void AudioEngine::PauseAllEffects() {
    const LockedAudio audio;
    if (audio->mixer) audio->mixer->SetEffectsPaused(true);
}

void AudioEngine::ResumeAllEffects() {
    const LockedAudio audio;
    if (audio->mixer) audio->mixer->SetEffectsPaused(false);
}

float AudioEngine::EffectsVolume() { return LockedAudio()->effectsVolume; }

void AudioEngine::SetEffectsVolume(float volume) {
    const LockedAudio audio;
    audio->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    audio->ApplyVolumes();
}

void AudioEngine::End() {
    const LockedAudio audio;
    audio->StopMusic();
    audio->loopingEffects.clear();
    // The volumes and `lastEffect` stay: the next device gets the old volumes, and ids handed out
    // before do not come back.
    audio->mixer.reset();
    audio->deviceTried = false;
}

}  // namespace engine
