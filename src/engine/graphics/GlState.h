#pragma once

#include <cstdint>

// The one record of the GL state, for the engine and the game alike. It spares the driver every
// call that would change nothing, and so holds only while these states are changed through it.
namespace engine::GlState {

inline constexpr unsigned kAttributeCount = 6;
inline constexpr unsigned kTextureUnitCount = 2;

// Both modes expect premultiplied colours.
enum class Blending { Alpha, Additive };

// Where one attribute of the vertices lies: floats, or bytes that stand for 0 to 1.
struct AttributeSource {
    enum class Type { Float, Byte };

    int components = 0;
    Type type = Type::Float;
    int stride = 0;
    const void* address = nullptr;  // An offset while a vertex buffer is bound.

    bool operator==(const AttributeSource&) const = default;
};

// Brings the context and the record to the same known state.
void Reset();

void UseProgram(unsigned program);
// Unit 0 is the active one afterwards.
void BindTexture(unsigned texture, unsigned unit = 0);
void BindBuffers(unsigned vertices, unsigned indices);
// Bit i says whether the vertex-attribute array i is enabled.
void EnableAttributes(uint32_t flags);
void SetAttributeSource(unsigned attribute, const AttributeSource& source);
void SetBlending(Blending blending);

// In window pixels.
void EnableScissor(int x, int y, int width, int height);
void DisableScissor();
void SetBackFaceCulling(bool on);

// GL hands a deleted name out again, so the record must not go on taking it for bound.
void DeleteProgram(unsigned program);
void DeleteTexture(unsigned texture);

}  // namespace engine::GlState
