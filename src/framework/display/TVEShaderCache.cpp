/*
 * Builds the two shader programs on first use and hands them out from one shared instance. Purging
 * destroys that instance, and the next request builds a new one, so a cache pointer must not be
 * kept across a purge.
 */
#include "framework/display/TVEShaderCache.h"

#include <optional>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Shaders.h"

namespace tolvane {
namespace {

constexpr unsigned kFirstScratchAttribute = 3;

// Multiplies all four channels by the mask's alpha, as premultiplied colours require: at 0.5,
// (0.8, 0.4, 0, 1) becomes (0.4, 0.2, 0, 0.5).
constexpr char kScratchFragmentShader[] = R"(
    precision lowp float;
    uniform sampler2D u_texture;
    uniform sampler2D u_clearTexture;
    varying mediump vec2 v_texCoord;
    varying lowp vec4 v_texColor;

    void main() {
        float covered = texture2D(u_clearTexture, v_texCoord).a;
        gl_FragColor = texture2D(u_texture, v_texCoord) * v_texColor * covered;
    })";

std::optional<TVEShaderCache>& Instance() {
    // The holder itself is never deleted, so no program is released by a static destructor at
    // exit.
    static auto* instance = new std::optional<TVEShaderCache>;
    return *instance;
}

}  // namespace

TVEShaderCache* TVEShaderCache::sharedShaderCache() {
    std::optional<TVEShaderCache>& instance = Instance();
    if (!instance) instance.emplace().ReloadShader();
    return &*instance;
}

void TVEShaderCache::purgeSharedShaderCache() { Instance().reset(); }

void TVEShaderCache::LoadShader() {
    sprite_ = engine::MakeRef<engine::ShaderProgram>(engine::Shaders::SpriteSource());
}

void TVEShaderCache::LoadScratchShader() {
    // Starts from the sprite program's source and swaps the fragment shader, so the varyings
    // declared there must match the sprite vertex shader. The added sampler name must match the
    // uniform in the text.
    engine::ShaderProgram::Source source = engine::Shaders::SpriteSource();
    source.fragmentShader = kScratchFragmentShader;
    source.samplers.push_back("u_clearTexture");
    source.firstAttribute = kFirstScratchAttribute;
    scratch_ = engine::MakeRef<engine::ShaderProgram>(std::move(source));
}

void TVEShaderCache::ReloadShader() {
    LoadShader();
    LoadScratchShader();
    // A value of 0 leaves every vertex-attribute array disabled.
    EnableVertexAtributes(0);
}

// The engine's record is the only one, so that its primitives and our quads cannot disagree.
void TVEShaderCache::EnableVertexAtributes(unsigned flags) {
    engine::GlState::EnableAttributes(flags);
}

}  // namespace tolvane
