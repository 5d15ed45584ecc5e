/*
 * Dims the window before drawing the box, so the message itself stays bright.
 */
#include "minigames/pick/MinigameMessageScreen.h"

#include "framework/screen/DimWindow.h"

namespace slots {

void MinigameMessageScreen::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    box_.Draw();
}

}  // namespace slots
