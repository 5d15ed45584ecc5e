#pragma once

#include <string>

#include "engine/graphics/ParticleSystem.h"

namespace tolvane {

// The engine's particle system, drawn with the framework's sprite shader.
class TVECCParticleSystemQuad : public engine::ParticleSystem {
public:
    // Null when the property list cannot be read.
    static engine::Ref<TVECCParticleSystemQuad> create(const std::string& file);

private:
    void DrawParticles() override;
};

}  // namespace tolvane
