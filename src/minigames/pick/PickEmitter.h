#pragma once

#include <string>

#include "framework/display/TVEParticleEmitter.h"

namespace slots {

// A particle effect that is running from the start, and goes on by one frame at a time.
class PickEmitter : public tolvane::TVEParticleEmitter {
public:
    PickEmitter(const std::string& name, engine::Point centre) : TVEParticleEmitter(name) {
        setActive(true);
        SetCenter(centre);
    }

    void Step() { Update(1 / 60.f); }
};

}  // namespace slots
