/*
 * Sets up one shader program, one texture and blending in the current GL context, then draws every
 * quad with a draw call of its own. The constructor leaves all of it bound and DrawFrame sets none
 * of it again, so that context must stay current and no other GL code may change its state in
 * between.
 */
#include "BareQuads.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace bench {
namespace {

constexpr char kVertexShader[] = R"(
    attribute vec2 position;
    varying mediump vec2 place;
    void main() { gl_Position = vec4(position, 0.0, 1.0); place = position; })";
constexpr char kFragmentShader[] = R"(
    uniform sampler2D picture;
    varying mediump vec2 place;
    void main() { gl_FragColor = texture2D(picture, place); })";

constexpr int kTextureSide = 64;
constexpr int kQuadsAcross = 8;

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void DrawQuad(float left, float bottom, float side) {
    const float right = left + side;
    const float top = bottom + side;
    const float corners[] = {left, bottom, right, bottom, left, top, right, top};
    // With no buffer bound, GL reads the corners straight from this local array during the draw
    // call below, so both calls must stay in this function.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

BareQuads::BareQuads() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // A location takes effect at the next link, so this comes before it.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);

    const std::vector<uint32_t> texels(kTextureSide * kTextureSide, 0x80808080);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texels.data());
    // The default filter wants mipmaps; without this the texture would be incomplete and sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareQuads::DrawFrame(int quads) const {
    constexpr float kSide = 2.f / kQuadsAcross;
    glClear(GL_COLOR_BUFFER_BIT);
    DrawQuad(-1, -1, 2);
    // The backdrop counts as quad 0. Quad 9 gets column 1 and row 1, so its corner is at -0.75,
    // -0.75; quad 64 is back in the first cell.
    for (int i = 1; i < quads; ++i) {
        DrawQuad(-1 + kSide * (i % kQuadsAcross), -1 + kSide * (i / kQuadsAcross % kQuadsAcross),
                 kSide);
    }
    glFinish();
}

}  // namespace bench
