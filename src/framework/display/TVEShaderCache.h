#pragma once

#include "engine/core/Ref.h"
#include "engine/graphics/ShaderProgram.h"

namespace tolvane {

// The framework's two shader programs: the sprite shader (texture × vertex colour) and the scratch
// shader (the same × the alpha of a mask texture).
class TVEShaderCache {
public:
    static TVEShaderCache* sharedShaderCache();
    static void purgeSharedShaderCache();

    engine::ShaderProgram* getShader() const { return sprite_.get(); }
    engine::ShaderProgram* getScratchShader() const { return scratch_.get(); }

    void LoadShader();
    void LoadScratchShader();
    // Builds both anew. Whoever still holds an old program can go on drawing with it.
    void ReloadShader();

    // Bit i says whether the vertex-attribute array i is enabled.
    static void EnableVertexAtributes(unsigned flags);

private:
    engine::Ref<engine::ShaderProgram> sprite_;
    engine::Ref<engine::ShaderProgram> scratch_;
};

}  // namespace tolvane
