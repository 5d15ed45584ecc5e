/*
 * Adds three turns to the matrix stack; their order matters, since rotations about different axes
 * do not commute.
 */
#include "minigames/gamble/DoNBasicObject.h"

#include "engine/graphics/MatrixStack.h"

namespace tolvane {

void DoNBasicObject::PreDraw() {
    engine::MatrixStack::Rotate(rotationX_, 1, 0, 0);
    engine::MatrixStack::Rotate(rotationY_, 0, 1, 0);
    engine::MatrixStack::Rotate(rotationZ_, 0, 0, 1);
}

}  // namespace tolvane
