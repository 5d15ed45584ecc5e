#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/ParticleBuffers.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// Emits, moves and draws the particles of one effect, each a textured quad. They move with the
// system's placement.
class ParticleSystem : public Object {
public:
    ~ParticleSystem() override;

    // Reads a property list (see `ParticleEffect`) and starts emitting. False when it cannot.
    bool Load(const std::string& file);

    // Removes every particle and starts the emission over.
    void Restart();
    // The particles that are alive go on until they die.
    void Stop() { emitting_ = false; }
    void Update(float seconds);
    // Draws the particles within the system's placement.
    void Draw();

    void SetAngle(float degrees) { effect_.angle.mean = degrees; }
    Placement& placement() { return placement_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    virtual void DrawParticles();
    void DrawWith(ShaderProgram& program);

private:
    struct Look {
        Color color;
        float size = 0;
        float rotation = 0;
    };

    struct Particle {
        Point position;
        Offset velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float age = 0;
        float life = 0;
        Look start;
        Look end;

        Look CurrentLook() const;
    };

    static Look RandomLook(const ParticleEffect::Look& look);
    void Emit(float seconds);
    Particle NewParticle() const;
    void Move(Particle& particle, float seconds) const;

    ParticleEffect effect_;
    Placement placement_;
    Ref<Texture2D> texture_;
    Ref<ParticleBuffers> buffers_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float particlesDue_ = 0;
};

}  // namespace engine
