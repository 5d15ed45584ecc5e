#pragma once

#include <string>

#include "popups/kit/PopUp.h"

namespace slots {

// The sad pirate with two lines of bad news, and a button that removes him.
class RetryNotice : public PopUp {
public:
    enum Result { kRetry = 1 };

    void LoadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override { return DismissOnButton(x, y); }

protected:
    RetryNotice(PopUpID id, std::string title, std::string message, std::string buttonText);

private:
    std::string title_;
    std::string message_;
    std::string buttonText_;
    Picture pirate_;
    Font body_{kBodyFont, kBrown};
    Font captions_{kCaptionFont, kWhite, 1};
};

}  // namespace slots
