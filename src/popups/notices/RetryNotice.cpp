#include "popups/notices/RetryNotice.h"

namespace slots {

RetryNotice::RetryNotice(PopUpID id, std::string title, std::string message, std::string buttonText)
    : PopUp(id, {"popups", "characters"}),
      title_(std::move(title)),
      message_(std::move(message)),
      buttonText_(std::move(buttonText)) {}

void RetryNotice::LoadContent() {
    panel_.Show(kSmallPanel, kScreenCentre);
    pirate_.Show("characters/pirate/sad", panel_.At(-135, 60));
    buttons_.Add(kRetry, kGreenButton, panel_.At(0, -20)).Caption(captions_, buttonText_, {0, 2});
    PlayEffect(kPopUpSound);
}

void RetryNotice::Draw() {
    DrawOverlay();
    panel_.Draw();
    pirate_.Draw();
    buttons_.Draw();
    body_.DrawCentred(panel_.At(0, 30), title_);
    body_.DrawCentred(panel_.At(0, 10), message_);
}

}  // namespace slots
