/*
 * Draws an invitation between two shrunken characters and handles it entirely in HandleTouchAt.
 * Like and Close share one ending there, a dismissal and a posted notification, so listeners hear
 * of the closing whichever was touched.
 */
#include "popups/prompts/LikeScreen.h"

#include "Notifications.h"
#include "Settings.h"
#include "bridge/MiscAdapter.h"
#include "engine/system/NotificationCenter.h"
#include "gamedata/config/GameData.h"

namespace slots {

void LikeScreen::LoadContent() {
    panel_.Show(kLargePanel);
    pirate_.Show("characters/pirate/happy", panel_.At(140, -65));
    pirate_.SetScaleFromCenter(0.8f);
    lady_.Show("characters/lady/ladyRight", panel_.At(-130, -55));
    lady_.SetScaleFromCenter(0.75f);
    banner_.Show("common/tapBanner", panel_.At(0, -80));
    // Both frames name the same picture, so the button's artwork does not change when pressed.
    buttons_.Add(kLike, {"common/likeButton", "common/likeButton"}, panel_.At(0, -20));
    buttons_.Add(kClose, {"popups/PopUpCloseBtn", "popups/PopUpCloseBtn"}, panel_.At(180, 132));
}

void LikeScreen::Draw() {
    DrawOverlay();
    panel_.Draw();
    pirate_.Draw();
    lady_.Draw();
    banner_.Draw();
    buttons_.Draw();
    title_.DrawLeft(panel_.At(-81, 73), "LIKE US");
    body_.DrawLeft(panel_.At(-85, 54), "AND GET ACCESS TO");
    body_.DrawLeft(panel_.At(-145, 36), "SPECIAL PROMOS AND GIVEAWAYS!");
}

void LikeScreen::HandleTouchAt(int x, int y) {
    const int button = buttons_.Press(x, y);
    // A touch beside the buttons leaves the popup up and posts nothing.
    if (button == kNoButton) return;

    if (button == kLike) {
        tolvane::Misc().OpenFacebookPage(settings::kSocialPageId,
                                         GameData::GetInstance()->GetFacebookLink());
    }
    // The popup is dismissed before the listeners are told that it has closed.
    Dismiss();
    engine::NotificationCenter::Post(notification::kLikeScreenClosed);
}

}  // namespace slots
