#include "engine/graphics/Quad.h"

#include <GLES2/gl2.h>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

struct Vertex {
    Point position;
    Color color;
    Point texCoord;
};

// Every quad passes through here, so the attribute pointers hardly ever change.
std::array<Vertex, 4> vertices;

void PointAt(unsigned attribute, int components, const void* address) {
    GlState::SetAttributeSource(
        attribute, {.components = components, .stride = sizeof(Vertex), .address = address});
}

}  // namespace

void Quad::Draw(ShaderProgram& program, const Texture2D& texture) const {
    if (!program.isLinked()) return;
    for (size_t corner = 0; corner < vertices.size(); ++corner) {
        vertices[corner] = {positions[corner], color, texCoords[corner]};
    }
    const unsigned first = program.firstAttribute();
    GlState::EnableAttributes(kStandardAttributes << first);
    PointAt(first + kPositionAttribute, 2, &vertices[0].position);
    PointAt(first + kColorAttribute, 4, &vertices[0].color);
    PointAt(first + kTexCoordAttribute, 2, &vertices[0].texCoord);
    program.Use();
    texture.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, vertices.size());
    Graphics::CountDrawCall();
}

}  // namespace engine
