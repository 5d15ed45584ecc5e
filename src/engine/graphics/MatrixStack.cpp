#include "engine/graphics/MatrixStack.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <bit>
#include <vector>

namespace engine::MatrixStack {
namespace {

// On either side of the screen: room for a quad of any size to turn about its x or y axis.
constexpr float kDepth = 32768;

// The projection is the first factor of every matrix, so drawing needs no further product.
glm::mat4 current(1);
std::vector<glm::mat4> saved;

}  // namespace

void Reset(int width, int height) {
    saved.clear();
    current = glm::ortho<float>(0, width, 0, height, -kDepth, kDepth);
}

void Push() { saved.push_back(current); }

void Pop() {
    if (saved.empty()) return;
    current = saved.back();
    saved.pop_back();
}

void Translate(float x, float y, float z) { current = glm::translate(current, {x, y, z}); }

void Rotate(float degrees, float x, float y, float z) {
    if (degrees != 0) current = glm::rotate(current, glm::radians(degrees), {x, y, z});
}

void Scale(float x, float y, float z) { current = glm::scale(current, {x, y, z}); }

Matrix ModelViewProjection() { return std::bit_cast<Matrix>(current); }

Point Project(Point point) {
    const glm::vec4 projected = current[0] * point.x + current[1] * point.y + current[3];
    return {projected.x, projected.y};
}

}  // namespace engine::MatrixStack
