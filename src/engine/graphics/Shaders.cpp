/*
 * Holds the GLSL texts of the engine's programs, which share one vertex shader, and builds each
 * program once, on the first call for it; that call needs a current GL context.
 */
#include "engine/graphics/Shaders.h"

namespace engine::Shaders {
namespace {

constexpr char kVertexShader[] = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute lowp vec4 a_texColor;
    uniform mat4 u_MVPMatrix;
    varying mediump vec2 v_texCoord;
    varying lowp vec4 v_texColor;

    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
        v_texColor = a_texColor;
    })";

constexpr char kSpriteFragmentShader[] = R"(
    precision lowp float;
    uniform sampler2D u_texture;
    varying mediump vec2 v_texCoord;
    varying lowp vec4 v_texColor;

    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_texColor; })";

// The vertex shader's `v_texCoord` may go unread here. A fragment shader has no default precision
// for floats, so the varying names its own.
constexpr char kSolidFragmentShader[] = R"(
    varying lowp vec4 v_texColor;

    void main() { gl_FragColor = v_texColor; })";

}  // namespace

ShaderProgram::Source SpriteSource() {
    return {kVertexShader, kSpriteFragmentShader, {"u_texture"}};
}

// The program is never deleted, so no destructor calls GL while the process exits.
ShaderProgram& Sprite() {
    static auto* program = new ShaderProgram(SpriteSource());
    return *program;
}

ShaderProgram& Solid() {
    static auto* program = new ShaderProgram({kVertexShader, kSolidFragmentShader, {}});
    return *program;
}

}  // namespace engine::Shaders
