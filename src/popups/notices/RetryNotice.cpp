#include "popups/notices/RetryNotice.h"

namespace slots {
namespace {

// Each text is drawn on one line, and no screen is wide enough to show more of it than this. The
// server's words are cut here, so that a text of any length costs a frame no more.
constexpr size_t kLongestLine = 240;

std::string OneLine(std::string text) {
    if (text.size() > kLongestLine) text.resize(kLongestLine);
    return text;
}

}  // namespace

RetryNotice::RetryNotice(PopUpID id, std::string title, std::string message, std::string buttonText)
    : PopUp(id, {"popups", "characters"}),
      title_(OneLine(std::move(title))),
      message_(OneLine(std::move(message))),
      buttonText_(OneLine(std::move(buttonText))) {}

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
