#pragma once

#include <optional>
#include <string>

#include "engine/graphics/GlState.h"

namespace engine {

// What a particle property list describes: one dictionary whose keys are named like these
// members. Lengths are in pixels, times in seconds and angles in degrees, counter-clockwise.
struct ParticleEffect {
    // Each particle picks its own value. The keys are "speed" and "speedVariance", and so on.
    struct Varying {
        float mean = 0;
        float variance = 0;

        float Pick() const;
    };

    // The keys are "startRed", "endAlphaVariance", and so on.
    struct Look {
        Varying red{1};
        Varying green{1};
        Varying blue{1};
        Varying alpha{1};
        Varying size{16};
        Varying rotation;
    };

    // Gives nothing, and logs why, when the file is unreadable or lacks "maxParticles" or "life".
    static std::optional<ParticleEffect> Load(const std::string& file);

    int maxParticles = 0;
    float duration = -1;     // Of the emission; negative is endless.
    float emissionRate = 0;  // Particles a second; by default just enough to reach the maximum.
    std::string texture;     // An image file; by default a soft white dot.
    GlState::Blending blending = GlState::Blending::Alpha;  // The key is "additive", a boolean.

    Varying life;
    Varying x;
    Varying y;
    Varying angle;
    Varying speed;
    Varying radialAcceleration;
    Varying tangentialAcceleration;
    float gravityX = 0;
    float gravityY = 0;
    Look start;
    Look end;  // What the file leaves out here is as in `start`.
};

}  // namespace engine
