/*
 * Passes state changes on to GL only when they differ from what is recorded here. Quads are
 * gathered and drawn later, so each change first flushes them, to be drawn under the state they
 * were meant for. `Reset` must run in a new context before the record can be relied on. Scissor
 * and culling are not recorded, so those calls flush and reach GL each time.
 */
#include "engine/graphics/GlState.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/graphics/Quad.h"

namespace engine::GlState {
namespace {

struct Record {
    unsigned program = 0;
    std::array<unsigned, kTextureUnitCount> textures{};
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    uint32_t enabledAttributes = 0;
    std::array<AttributeSource, kAttributeCount> sources{};
    Blending blending = Blending::Alpha;
};

Record record;

// Records the value and says whether GL must hear of it.
template <typename T>
bool Change(T& recorded, const T& value) {
    // An equal value returns before the flush, which is what lets quads with the same state share
    // a batch.
    if (recorded == value) return false;
    Quad::Flush();
    recorded = value;
    return true;
}

void ApplyBlending() {
    // The source colour already carries its alpha, hence GL_ONE. Alpha blending dims what lies
    // beneath by the source's alpha, while additive blending keeps it in full.
    glBlendFunc(GL_ONE, record.blending == Blending::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
}

void ApplyTexture(unsigned unit) {
    // Unit 0 is active between calls, so only another unit needs switching to and back.
    if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, record.textures[unit]);
    if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

}  // namespace

void Reset() {
    Quad::Flush();
    // Cleared before the calls below, since `ApplyTexture` and `ApplyBlending` read their values
    // from the record.
    record = {};
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE0);
    for (unsigned unit = 0; unit < kTextureUnitCount; ++unit) ApplyTexture(unit);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    for (unsigned index = 0; index < kAttributeCount; ++index) glDisableVertexAttribArray(index);
    glEnable(GL_BLEND);
    ApplyBlending();
    DisableScissor();
    SetBackFaceCulling(false);
    // Rows of an alpha texture are not padded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void UseProgram(unsigned program) {
    if (Change(record.program, program)) glUseProgram(program);
}

void BindTexture(unsigned texture, unsigned unit) {
    if (Change(record.textures[unit], texture)) ApplyTexture(unit);
}

void BindBuffers(unsigned vertices, unsigned indices) {
    if (Change(record.vertexBuffer, vertices)) {
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // The cleared sources have 0 components, so the next real source differs and its pointer
        // is set again for the new buffer.
        record.sources = {};  // The same address now means something else.
    }
    if (Change(record.indexBuffer, indices)) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void EnableAttributes(uint32_t flags) {
    // Worked out before `Change` overwrites the old flags. From 0011 to 0110 it is 0101: array 0
    // is disabled, array 2 enabled, and array 1 left alone.
    const uint32_t changed = record.enabledAttributes ^ flags;
    if (!Change(record.enabledAttributes, flags)) return;
    for (unsigned index = 0; index < kAttributeCount; ++index) {
        const uint32_t bit = 1u << index;
        if (!(changed & bit)) continue;
        if (flags & bit) {
            glEnableVertexAttribArray(index);
        } else {
            glDisableVertexAttribArray(index);
        }
    }
}

void SetAttributeSource(unsigned attribute, const AttributeSource& source) {
    if (!Change(record.sources[attribute], source)) return;
    const bool isByte = source.type == AttributeSource::Type::Byte;
    // Bytes are normalized, so 255 reaches the shader as 1; floats are passed as they are.
    glVertexAttribPointer(attribute, source.components, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          isByte, source.stride, source.address);
}

void SetBlending(Blending blending) {
    if (Change(record.blending, blending)) ApplyBlending();
}

void EnableScissor(int x, int y, int width, int height) {
    Quad::Flush();
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative size with an error and would keep the old rectangle; 0 clips
    // everything away.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void DisableScissor() {
    Quad::Flush();
    glDisable(GL_SCISSOR_TEST);
}

void SetBackFaceCulling(bool on) {
    Quad::Flush();
    glCullFace(GL_BACK);
    on ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

void DeleteProgram(unsigned program) {
    // GL puts off deleting a program that is in use, so it is released first.
    if (record.program == program) UseProgram(0);
    glDeleteProgram(program);
}

void DeleteTexture(unsigned texture) {
    Quad::Flush();
    // GL itself unbinds a deleted texture from the units of the current context, so only the
    // record has to follow.
    std::ranges::replace(record.textures, texture, 0u);
    glDeleteTextures(1, &texture);
}

}  // namespace engine::GlState
