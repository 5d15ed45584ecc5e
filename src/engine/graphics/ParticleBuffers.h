#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/GpuResource.h"

namespace engine {

// The vertex and index buffers through which a particle system draws all its quads in one call.
class ParticleBuffers : public GpuResource {
public:
    // As many as 16-bit indices can reach.
    static constexpr int kMaxQuads = 16384;

    explicit ParticleBuffers(int capacity);
    ~ParticleBuffers() override;

    // A square that shows the whole texture. The colour is not premultiplied.
    void Add(Point centre, float size, float degrees, Color color);
    // Draws and forgets what was added, with the current program and texture.
    void Flush();

private:
    struct Vertex {
        std::array<float, 3> position;
        std::array<uint8_t, 4> color;
        std::array<float, 2> texCoord;
    };

    void Restore() override { Create(); }
    void Create();

    int capacity_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
