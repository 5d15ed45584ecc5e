/*
 * Applies a placement to the matrix stack, in an order that turns and scales the content about its
 * anchor.
 */
#include "engine/graphics/Placement.h"

#include "engine/graphics/MatrixStack.h"

namespace engine {

void Placement::Apply() const {
    MatrixStack::Translate(position.x, position.y);
    MatrixStack::Rotate(rotation, 0, 0, 1);
    MatrixStack::Scale(scaleX, scaleY);
    MatrixStack::Translate(-anchor.x * contentSize.width, -anchor.y * contentSize.height);
}

}  // namespace engine
