/*
 * Adds a close button to the base notice's three game buttons, with an extra touch reach of 20 on
 * both axes.
 */
#include "popups/notices/SunsetPopUp.h"

#include "popups/notices/NoticeButtons.h"

namespace slots {
namespace {

constexpr float kCloseReach = 20;

}  // namespace

void SunsetPopUp::LoadContent() {
    SiblingGamesNotice::LoadContent();
    PushButton& close = AddNoticeButton(buttons_, kClose, sheet_, "Close", kNoticeCloseOffset);
    close.SetTouchExtraOffsetX(kCloseReach);
    close.SetTouchExtraOffsetY(kCloseReach);
}

}  // namespace slots
