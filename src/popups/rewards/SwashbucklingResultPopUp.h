#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "popups/kit/PopUp.h"

namespace slots {

// Shows what the bonus round has earned, and removes itself. However it goes, even unseen, it ends
// the round and reports the player's totals.
class SwashbucklingResultPopUp : public PopUp {
public:
    enum Kind { kGameOver = 1, kCompleted };
    enum Result { kContinue = 1, kShare };

    // What it loads as it is made, for the bonus round to ask for ahead.
    static std::vector<std::string> ArtNames();

    explicit SwashbucklingResultPopUp(int kind)
        : PopUp(kSwashbucklingResultPopUp, {"popups", "characters"}), kind_(kind) {}
    ~SwashbucklingResultPopUp() override { EndBonusRound(); }

    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

    // Neither changes what is shown, which is the bonus game's stored score.
    void SetScore(int64_t score) { score_ = score; }
    void SetWinType(bool /*won*/) {}

private:
    static constexpr char kAmountFont[] = "impressBT_50";

    void EndBonusRound();

    int kind_;
    int64_t score_ = 0;
    std::string earnings_;
    bool roundEnded_ = false;

    Picture bubble_;
    Picture pirate_;
    Font title_{kTitleFont, kRed, 0.2f};
    Font body_{kBodyFont, kBrown, 0.4f};
    Font captions_{kCaptionFont, kWhite, 0.6f};
    Font amount_{kAmountFont, kBlue, 0.2f};
};

}  // namespace slots
