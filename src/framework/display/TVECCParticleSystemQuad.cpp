/*
 * Creates engine particle systems from a file and draws them with the sprite shader, fetched anew
 * from the shared cache at every draw.
 */
#include "framework/display/TVECCParticleSystemQuad.h"

#include "framework/display/TVEShaderCache.h"

namespace tolvane {

engine::Ref<TVECCParticleSystemQuad> TVECCParticleSystemQuad::create(const std::string& file) {
    auto system = engine::MakeRef<TVECCParticleSystemQuad>();
    return system->Load(file) ? system : nullptr;
}

void TVECCParticleSystemQuad::DrawParticles() {
    DrawWith(*TVEShaderCache::sharedShaderCache()->getShader());
}

}  // namespace tolvane
