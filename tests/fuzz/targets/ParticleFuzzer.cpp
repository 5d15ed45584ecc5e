// A particle file: the effect runs and draws, and never has more particles than its buffers hold.

#include <GLES2/gl2.h>

#include "engine/graphics/ParticleBuffers.h"
#include "framework/display/TVEParticleEmitter.h"
#include "fuzz/harness/Canvas.h"

std::vector<std::string> fuzz::Seeds() {
    return {Packaged("starEmitter.plist"), Packaged("MinigameGlowEffect.plist")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Canvas& canvas = fuzz::Canvas::Shared();
    canvas.Write("effect.plist", fuzz::Text(data, size));

    tolvane::TVEParticleEmitter emitter(canvas.PathOf("effect"));
    emitter.setActive(true);
    for (const float seconds : {0.0f, 1 / 60.0f, 0.5f, 30.0f}) {
        emitter.Update(seconds);
        emitter.Draw();
        EXPECT_LE(emitter.GetParticleCount(), engine::ParticleBuffers::kMaxQuads);
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return 0;
}
