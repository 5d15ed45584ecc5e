#pragma once

#include <array>
#include <string_view>

#include "minigames/pick/SnowParticleEffect.h"
#include "popups/kit/Picture.h"

namespace slots {

// The slow snow of the pick game's scenes, together with the sprites that it is stamped with.
class Snowfall {
public:
    // The frame's sheet must be loaded.
    explicit Snowfall(std::string_view frame) {
        for (Picture& sprite : sprites_) {
            sprite.Show(frame);
            effect_.addSnowTexture(sprite);
        }
        effect_.setMinimumYVelocity(-0.5f);
        effect_.setWindFactor(1);
        effect_.scatterParticles();
    }

    void UpdateAndDraw() { effect_.UpdateAndDraw(); }

private:
    std::array<Picture, 3> sprites_;
    SnowParticleEffect effect_;
};

}  // namespace slots
