/*
 * Gathers particles in memory as four vertices each, then uploads and draws them with one indexed
 * call. The index buffer is filled once for the whole capacity, as its pattern never depends on
 * the particles, while the vertex buffer is refilled by each flush.
 */
#include "engine/graphics/ParticleBuffers.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {
namespace {

constexpr std::array<Offset, 4> kCorners{
    {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}};
// Both triangles run counter-clockwise and share the diagonal from corner 1 to corner 2.
constexpr std::array<uint16_t, 6> kTriangleCorners{0, 1, 2, 2, 1, 3};

// Without the clamp a share of 1.2 would become 306 and wrap to 50.
uint8_t ToByte(float share) { return std::lround(std::clamp(share, 0.0f, 1.0f) * 255); }

}  // namespace

ParticleBuffers::ParticleBuffers(int capacity) : capacity_(capacity) {
    vertices_.reserve(capacity * kCorners.size());
    Create();
}

ParticleBuffers::~ParticleBuffers() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// At most `capacity_` quads may be added between flushes, for the index buffer reaches no further.
void ParticleBuffers::Add(Point centre, float size, float degrees, Color color) {
    const float radians = degrees / 180 * std::numbers::pi_v<float>;
    // The size is folded in here: at 0 degrees a size of 10 puts the corners 5 to each side.
    const float cosine = size * std::cos(radians);
    const float sine = size * std::sin(radians);
    const Color shown = color.Premultiplied();
    const std::array bytes{ToByte(shown.red), ToByte(shown.green), ToByte(shown.blue),
                           ToByte(shown.alpha)};
    for (const auto [x, y] : kCorners) {
        vertices_.push_back(
            {{centre.x + x * cosine - y * sine, centre.y + x * sine + y * cosine, 0},
             bytes,
             {0.5f + x, 0.5f - y}});
    }
}

void ParticleBuffers::Flush() {
    using enum GlState::AttributeSource::Type;
    const auto pointAt = [](unsigned attribute, int components, auto type, size_t offset) {
        GlState::SetAttributeSource(
            attribute, {components, type, sizeof(Vertex), reinterpret_cast<const void*>(offset)});
    };
    // Bound first, so that the attribute addresses below count as offsets into the vertex buffer.
    GlState::BindBuffers(vertexBuffer_, indexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    GlState::EnableAttributes(kStandardAttributes);
    pointAt(kPositionAttribute, 3, Float, offsetof(Vertex, position));
    pointAt(kColorAttribute, 4, Byte, offsetof(Vertex, color));
    pointAt(kTexCoordAttribute, 2, Float, offsetof(Vertex, texCoord));
    const size_t quads = vertices_.size() / kCorners.size();
    glDrawElements(GL_TRIANGLES, quads * kTriangleCorners.size(), GL_UNSIGNED_SHORT, nullptr);
    Graphics::CountDrawCall();
    // Everything else draws from its own memory.
    GlState::BindBuffers(0, 0);
    vertices_.clear();
}

// Also serves as `Restore`. The vertices need no refilling here, because each flush uploads them
// anew.
void ParticleBuffers::Create() {
    std::vector<uint16_t> indices;
    for (int quad = 0; quad < capacity_; ++quad) {
        for (const uint16_t corner : kTriangleCorners) {
            // Quad 1 gives 4, 5, 6, 6, 5, 7. At `kMaxQuads` the last index is 65535, the highest
            // that 16 bits hold.
            indices.push_back(quad * kCorners.size() + corner);
        }
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    GlState::BindBuffers(0, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(),
                 GL_STATIC_DRAW);
    GlState::BindBuffers(0, 0);
}

}  // namespace engine
