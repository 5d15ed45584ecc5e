/*
 * Runs one effect: `Load` prepares the texture and the buffers, `Update` ages the particles and
 * adds new ones, and `Draw` turns the living ones into quads and flushes them in one call.
 * Positions are relative to the system's placement, whose origin is also the centre for radial and
 * tangential acceleration. Until a load succeeds nothing is emitted, so there is nothing to draw.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Shaders.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

Image SoftDot() {
    constexpr int kRadius = 16;
    Image image(2 * kRadius, 2 * kRadius);
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // Measured from the middle of the pixel, which keeps the dot symmetric. The corners
            // lie beyond the radius and are held at 0.
            const float distance = std::hypot(column + 0.5f - kRadius, row + 0.5f - kRadius);
            const float fade = std::max(0.0f, 1 - distance / kRadius);
            // Smoothstep, flat at the centre and at the rim: a fade of 0.5 gives 128. The same
            // number in all four bytes is white premultiplied by its alpha.
            std::fill_n(image.pixel(column, row), 4,
                        std::lround(255 * fade * fade * (3 - 2 * fade)));
        }
    }
    return image;
}

}  // namespace

ParticleSystem::~ParticleSystem() { TextureCache::Shared()->GiveBack(std::move(texture_)); }

bool ParticleSystem::Load(const std::string& file) {
    const std::optional<ParticleEffect> effect = ParticleEffect::Load(file);
    if (!effect) return false;
    Ref<Texture2D> texture = effect->texture.empty()
                                 ? MakeRef<Texture2D>(SoftDot())
                                 : TextureCache::Shared()->Load(effect->texture);
    if (!texture) return false;
    // Nothing is changed before this point, so a failed load leaves the earlier effect running.
    effect_ = *effect;
    texture_ = std::move(texture);
    buffers_ = MakeRef<ParticleBuffers>(effect_.maxParticles);
    Restart();
    return true;
}

void ParticleSystem::Restart() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    particlesDue_ = 0;
}

// The dead are removed before emitting, so their room can be filled at once, and new particles are
// first drawn at age 0, where they were born.
void ParticleSystem::Update(float seconds) {
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
    if (emitting_) Emit(seconds);
}

void ParticleSystem::Draw() {
    // Also keeps a system that has not been loaded away from its null texture and buffers.
    if (particles_.empty()) return;
    const MatrixScope scope;
    placement_.Apply();
    DrawParticles();
}

void ParticleSystem::DrawParticles() { DrawWith(Shaders::Sprite()); }

void ParticleSystem::DrawWith(ShaderProgram& program) {
    // Checked before anything is added, or the quads would pile up in the buffers without a flush.
    if (!program.isLinked()) return;
    for (const Particle& particle : particles_) {
        const Look look = particle.CurrentLook();
        buffers_->Add(particle.position, look.size, look.rotation, look.color);
    }
    program.Use();
    texture_->Bind();
    GlState::SetBlending(effect_.blending);
    buffers_->Flush();
    // Put back because `Primitives` sets no blending of its own.
    GlState::SetBlending(GlState::Blending::Alpha);
}

void ParticleSystem::Emit(float seconds) {
    const float room = effect_.maxParticles - particleCount();
    // The fraction left over is carried on: at 50 a second and 60 updates a second, 0.83 is due at
    // first and 1.67 next, which emits one and keeps 0.67. The cap at the free room stops a debt
    // from building up while the system is full.
    particlesDue_ = std::min(particlesDue_ + effect_.emissionRate * seconds, room);
    for (; particlesDue_ >= 1; --particlesDue_) particles_.push_back(NewParticle());
    elapsed_ += seconds;
    // A duration of 0 still gets this one step of emission.
    if (effect_.duration >= 0 && elapsed_ >= effect_.duration) Stop();
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const float radians = effect_.angle.Pick() / 180 * std::numbers::pi_v<float>;
    const float speed = effect_.speed.Pick();
    return {.position = {effect_.x.Pick(), effect_.y.Pick()},
            .velocity = {speed * std::cos(radians), speed * std::sin(radians)},
            .radialAcceleration = effect_.radialAcceleration.Pick(),
            .tangentialAcceleration = effect_.tangentialAcceleration.Pick(),
            .life = effect_.life.Pick(),
            .start = RandomLook(effect_.start),
            .end = RandomLook(effect_.end)};
}

ParticleSystem::Look ParticleSystem::RandomLook(const ParticleEffect::Look& look) {
    const auto share = [](ParticleEffect::Varying value) {
        return std::clamp(value.Pick(), 0.0f, 1.0f);
    };
    return {.color = {share(look.red), share(look.green), share(look.blue), share(look.alpha)},
            .size = std::max(look.size.Pick(), 0.0f),
            .rotation = look.rotation.Pick()};
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const auto [x, y] = particle.position;
    const float distance = std::hypot(x, y);
    // At the origin there is no direction outward, so only gravity acts there.
    const Offset outward = distance > 0 ? Offset{x / distance, y / distance} : Offset{};
    const float radial = particle.radialAcceleration;
    const float tangential = particle.tangentialAcceleration;
    Offset& velocity = particle.velocity;
    // The tangential pull follows the outward direction turned a quarter counter-clockwise, (-y,
    // x).
    velocity.x += (effect_.gravityX + outward.x * radial - outward.y * tangential) * seconds;
    velocity.y += (effect_.gravityY + outward.y * radial + outward.x * tangential) * seconds;
    // Uses the velocity just updated, so the order of these steps affects the path.
    particle.position = {x + velocity.x * seconds, y + velocity.y * seconds};
    particle.age += seconds;
}

ParticleSystem::Look ParticleSystem::Particle::CurrentLook() const {
    // A variance can pick a life of 0 or less. Such a particle shows its end look until the next
    // update removes it.
    const float progress = life > 0 ? age / life : 1;
    const auto mix = [&](float from, float to) { return std::lerp(from, to, progress); };
    return {
        .color = {mix(start.color.red, end.color.red), mix(start.color.green, end.color.green),
                  mix(start.color.blue, end.color.blue), mix(start.color.alpha, end.color.alpha)},
        .size = mix(start.size, end.size),
        .rotation = mix(start.rotation, end.rotation)};
}

}  // namespace engine
