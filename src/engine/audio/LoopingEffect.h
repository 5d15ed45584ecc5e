#pragma once

#include <string>
#include <utility>

#include "engine/audio/AudioEngine.h"

namespace engine {

// A sound effect that repeats until it is stopped, and at the latest until its owner goes.
class LoopingEffect {
public:
    LoopingEffect() = default;
    LoopingEffect(const LoopingEffect&) = delete;
    LoopingEffect& operator=(const LoopingEffect&) = delete;
    ~LoopingEffect() { Stop(); }

    // Replaces the effect that was playing.
    void Play(const std::string& path) {
        Stop();
        id_ = AudioEngine::PlayEffect(path, /*loop=*/true);
    }
    void Stop() { AudioEngine::StopEffect(std::exchange(id_, kNoEffect)); }
    bool IsPlaying() const { return AudioEngine::IsEffectPlaying(id_); }

private:
    EffectId id_ = kNoEffect;
};

}  // namespace engine
