/*
 * Turns a property list into an effect by reading over the defaults of the struct, so an absent
 * key keeps what was there. The `Read` overloads build on one another, from a number to a varying
 * value to a whole look, lengthening the key at each step.
 */
#include "engine/graphics/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/files/PropertyList.h"
#include "engine/graphics/ParticleBuffers.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"

namespace engine {
namespace {

// Each of these leaves the value as it is when the file has no number for it.
void Read(const Dictionary& file, const std::string& key, float& value) {
    const String* text = file.Get<String>(key);
    // Infinity and NaN are passed over too, as they would spread into every sum they enter.
    if (text && std::isfinite(text->AsFloat())) value = text->AsFloat();
}

void Read(const Dictionary& file, const std::string& key, ParticleEffect::Varying& value) {
    Read(file, key, value.mean);
    Read(file, key + "Variance", value.variance);
}

void Read(const Dictionary& file, const std::string& prefix, ParticleEffect::Look& look) {
    Read(file, prefix + "Red", look.red);
    Read(file, prefix + "Green", look.green);
    Read(file, prefix + "Blue", look.blue);
    Read(file, prefix + "Alpha", look.alpha);
    Read(file, prefix + "Size", look.size);
    Read(file, prefix + "Rotation", look.rotation);
}

ParticleEffect EffectOf(const Dictionary& file) {
    ParticleEffect effect;
    effect.maxParticles = std::min(file.Value("maxParticles").AsInt(), ParticleBuffers::kMaxQuads);
    effect.texture = file.Value("texture").text();
    if (file.Value("additive").AsBool()) effect.blending = GlState::Blending::Additive;
    Read(file, "duration", effect.duration);
    Read(file, "life", effect.life);
    // Must follow the maximum and the life, and precede the file's own rate, which overrides it.
    // With 100 particles that live 2 seconds it gives 50 a second.
    if (effect.life.mean > 0) effect.emissionRate = effect.maxParticles / effect.life.mean;
    Read(file, "emissionRate", effect.emissionRate);
    Read(file, "x", effect.x);
    Read(file, "y", effect.y);
    Read(file, "angle", effect.angle);
    Read(file, "speed", effect.speed);
    Read(file, "radialAcceleration", effect.radialAcceleration);
    Read(file, "tangentialAcceleration", effect.tangentialAcceleration);
    Read(file, "gravityX", effect.gravityX);
    Read(file, "gravityY", effect.gravityY);
    Read(file, "start", effect.start);
    // Copied between the two reads, so that keys missing for the end fall back to the start as
    // read, not to the defaults.
    effect.end = effect.start;
    Read(file, "end", effect.end);
    return effect;
}

}  // namespace

float ParticleEffect::Varying::Pick() const {
    // A mean of 10 with a variance of 2 gives 8 to 12.
    return variance == 0 ? mean : mean + variance * RandomBetween(-1, 1);
}

std::optional<ParticleEffect> ParticleEffect::Load(const std::string& file) {
    if (const Ref<Dictionary> list = ReadPropertyList(file)) {
        ParticleEffect effect = EffectOf(*list);
        // The life is a divisor in the default rate, and no particles would leave nothing to draw.
        if (effect.maxParticles > 0 && effect.life.mean > 0) return effect;
    }
    LogMissingAsset("particle effect", file);
    return std::nullopt;
}

}  // namespace engine
