#include "engine/graphics/Quad.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/graphics/GlState.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

struct Vertex {
    Point position;  // Already transformed, so that quads of any placement share one call.
    Color color;
    Point texCoord;
};

// The strip's two triangles, both wound the same way.
constexpr int kTriangleCorners[] = {0, 1, 2, 2, 1, 3};
constexpr int kQuadsPerCall = 128;

std::array<Vertex, kQuadsPerCall * std::size(kTriangleCorners)> vertices;
size_t waiting = 0;

void PointAt(unsigned attribute, int components, const void* address) {
    GlState::SetAttributeSource(
        attribute, {.components = components, .stride = sizeof(Vertex), .address = address});
}

void Prepare(ShaderProgram& program, const Texture2D& texture) {
    const unsigned first = program.firstAttribute();
    GlState::EnableAttributes(kStandardAttributes << first);
    PointAt(first + kPositionAttribute, 2, &vertices[0].position);
    PointAt(first + kColorAttribute, 4, &vertices[0].color);
    PointAt(first + kTexCoordAttribute, 2, &vertices[0].texCoord);
    program.Use(kIdentity);
    texture.Bind();
}

// Whether the corners, projected, cover no pixel's centre: wholly to one side of the window, which
// spans -1 to 1 both ways, or of no area.
bool ShowsNothing(const Quad::Corners& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Point::y);
    return right.x <= -1 || left.x >= 1 || top.y <= -1 || bottom.y >= 1 || left.x == right.x ||
           bottom.y == top.y;
}

}  // namespace

void Quad::Draw(ShaderProgram& program, const Texture2D& texture) const {
    if (!program.isLinked()) return;
    Graphics::CountDrawCall();
    Corners projected;
    std::ranges::transform(positions, projected.begin(), MatrixStack::Project);
    // A quad that nothing would show neither binds its texture nor ends the waiting batch.
    if (ShowsNothing(projected)) return;
    Prepare(program, texture);
    if (waiting == vertices.size()) Flush();
    for (const int corner : kTriangleCorners) {
        vertices[waiting++] = {projected[corner], color, texCoords[corner]};
    }
}

void Quad::Flush() {
    if (waiting > 0) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(std::exchange(waiting, 0)));
}

}  // namespace engine
