/*
 * Splits its two buttons between touch and release: Close acts as the finger lands, Go as it
 * lifts. Go also stores that the player has rated the game.
 */
#include "popups/prompts/RateScreen.h"

#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"

namespace slots {

void RateScreen::LoadContent() {
    panel_.Show(kMediumPanel, kScreenCentre);
    stars_.Show("popups/stars", panel_.GetCenter());
    buttons_.Add(kGo, kSmallGreenButton, panel_.At(0, -50)).Caption(captions_, "Go", {0, 1});
    buttons_.Add(kClose, kCloseButton, panel_.At(130, 105)).SoundOnPress(kCloseSound);
    PlayEffect(kPopUpSound);
}

void RateScreen::Draw() {
    DrawOverlay();
    panel_.Draw();
    title_.DrawCentred(panel_.At(0, 80), "HAVING FUN ?");
    stars_.Draw();
    buttons_.Draw();
    body_.DrawCentred(panel_.At(0, -20), "Rate our game & Let us know");
}

void RateScreen::HandleTouchAt(int x, int y) {
    if (buttons_.Press(x, y) == kClose) Dismiss();
}

int RateScreen::HandleEndAt(int x, int y) {
    if (buttons_.Release(x, y) == kGo) {
        tolvane::Misc().OpenURL(settings::kStorePageUrl);
        // Stored as soon as the store page has been requested, whether or not a rating follows.
        tolvane::Misc().SaveBoolean(stored_key::kPlayerHasRatedGame, true);
        Dismiss();
    }
    // Go has been dealt with by now, so even that is reported as no button.
    return kNoButton;
}

}  // namespace slots
