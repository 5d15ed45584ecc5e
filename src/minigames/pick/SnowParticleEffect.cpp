/*
 * Moves a fixed pool of flakes down a rectangle and draws them by stamping a few borrowed sprites.
 * UpdateAndDraw does both jobs, so speeds are in points per call and there is no separate update.
 * A flake that leaves at the bottom is dealt anew above the top by resetParticle, which also gives
 * scatterParticles its starting values.
 */
#include "minigames/pick/SnowParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/system/Clock.h"

namespace slots {
namespace {

// Flakes come and go this far outside the rectangle.
constexpr float kMargin = 20;
constexpr Color kIceBlue{0.23046875f, 0.8671875f, 0.8671875f};
constexpr Color kPaleYellow{0.9765625f, 0.953125f, 0.21875f};

// A whole number from 0 up to, not including, the limit.
float RandomBelow(float limit) { return lrand48() % std::max(static_cast<int>(limit), 1); }

// Runs from 0 to 0.99 in steps of 0.01.
float RandomShare() { return RandomBelow(100) / 100; }

}  // namespace

SnowParticleEffect::SnowParticleEffect() { srand48(engine::Clock::Seconds()); }

void SnowParticleEffect::setMaxParticles(int count) {
    // The limit is the size of the particles_ array, which the loops index up to maxParticles_.
    maxParticles_ = std::clamp(count, 0, kMostParticles);
}

void SnowParticleEffect::addSnowTexture(tolvane::TVEBasicObject& sprite) {
    if (textures_.size() < kMostTextures) textures_.push_back(&sprite);
}

void SnowParticleEffect::scatterParticles() {
    for (int i = 0; i < maxParticles_; ++i) {
        resetParticle(i);
        // Replaces the place above the rectangle that resetParticle has just given; scale, speed
        // and sprite stay.
        particles_[i].place = {RandomBelow(kScreenSize.width), RandomBelow(kScreenSize.height)};
    }
}

void SnowParticleEffect::resetParticle(int index) {
    Particle& particle = particles_.at(index);
    particle.place = {RandomBelow(rect_.x + rect_.width + 2 * kMargin) - kMargin,
                      rect_.y + rect_.height + kMargin};
    // Between 0.25 and 0.745 of the sprite's size.
    particle.scale = RandomShare() / 2 + 0.25f;
    // Negative is downwards. From the default minimum of -5 this gives -7.5 to -11.5, before Drift
    // multiplies it by the scale.
    particle.yVelocity = minimumYVelocity_ - RandomBelow(5) - 2.5f;
    // With no sprites this is 0, which is not used, since UpdateAndDraw returns first.
    particle.texture = static_cast<size_t>(RandomBelow(textures_.size()));
    particle.color = lrand48() % 2 ? kIceBlue : kPaleYellow;
    particle.color.alpha = RandomShare();
}

void SnowParticleEffect::UpdateAndDraw() {
    if (textures_.empty()) return;
    for (int i = 0; i < maxParticles_; ++i) {
        Particle& particle = particles_[i];
        if (particle.place.y <= rect_.y - kMargin) {
            resetParticle(i);
            continue;
        }
        Drift(particle);
        // A new opacity on each call makes the flake twinkle.
        particle.color.alpha = RandomShare();
        Draw(particle);
    }
}

void SnowParticleEffect::Drift(Particle& particle) const {
    Point& place = particle.place;
    // Wind and fall both grow with the scale, so larger flakes move faster.
    place = place + Offset{wind_ * particle.scale, particle.yVelocity * particle.scale};

    const float left = std::trunc(rect_.x - kMargin);
    const float right = std::trunc(rect_.x + rect_.width + kMargin);
    // A flake blown out at one side comes back at the other, at the same height.
    if (place.x > right) {
        place.x = left;
    } else if (place.x < left) {
        place.x = right;
    }
}

void SnowParticleEffect::Draw(const Particle& particle) const {
    tolvane::TVEBasicObject& sprite = *textures_[particle.texture];
    // Flakes share the sprites, so colour, scale and place must all be set before each stamp.
    sprite.SetColor(particle.color);
    sprite.SetScalingFactor(particle.scale);
    sprite.SetCenter(particle.place);
    sprite.Draw();
}

}  // namespace slots
