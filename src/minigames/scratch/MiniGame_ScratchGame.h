#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/screen/TVEGameScreen.h"
#include "minigames/scratch/ScratchTiles.h"
#include "minigames/scratch/TVEScratchObject.h"
#include "popups/kit/PushButton.h"
#include "popups/kit/Sheets.h"

namespace slots {

// The daily scratch card, pushed over the lobby or a machine: six picks among twelve tiles, then a
// chance of the grand prize. Without a free play it shows the time until the next.
class MiniGame_ScratchGame : public tolvane::TVEGameScreen {
public:
    enum class State { Intro, Card, CardResult, Prize, Result, Countdown };

    static constexpr char kBackdropSheet[] = "ScratchCardBg";
    static constexpr char kPirateSheet[] = "characters";
    static constexpr char kCardSheet[] = "MaskImage";
    static constexpr char kPrizeSheet[] = "JackPotMask";
    static constexpr char kPicksFont[] = "impressBT_36";
    static constexpr char kSpeechPage[] = "impressBT_36_normal_0";
    static constexpr char kConsolationFont[] = "impressBT_15";
    static constexpr char kLargeFont[] = "impressBT_50";

    // What it loads as it is made besides the sheet "popups", which the lobby and the heads-up
    // display hold: for them to ask for ahead.
    static std::vector<std::string> ArtNames();

    explicit MiniGame_ScratchGame(bool freePlayAvailable)
        : state_(freePlayAvailable ? State::Intro : State::Countdown) {}

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t millisecondsSinceEpoch) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override { EndGame(); }
    void HandleShaderReset() override;

    State state() const { return state_; }
    const ScratchTiles& card() const { return card_; }
    bool HidesGrandPrize() const { return grandPrize_; }
    // "01:02:05" for 3725; whole days are not shown.
    static std::string CountdownText(int64_t seconds);

private:
    void PlacePirateAndBubble();
    void AssignJackPot();

    void UpdateCard();
    void UpdatePrize();
    void PayOut();
    void EndGame() { ExitScreen(); }
    int64_t Winnings() const;
    bool CanClose() const;

    // False when the finger is not on the layer.
    bool Rub(tolvane::TVEScratchObject& layer, int pageSurplus, int x, int y);

    void SetTimeDelay();
    bool IsTimeDelayOver(int seconds) const;

    void DrawIntro();
    void DrawCard();
    void TutorialScreen();
    void JackPotResult();
    void DrawCountdown();
    void DrawPirateOverShadedCard();

    State state_;
    int64_t cardWin_ = 0;
    bool grandPrize_ = false;
    std::optional<int64_t> delayStart_;
    int framesUntilScratchSound_ = 0;
    int tapsOnCardResult_ = 0;

    Sheets sheets_{kBackdropSheet, "popups", kPirateSheet};
    tolvane::TextureUse cardPage_ = tolvane::TextureUse::WithSheet(kCardSheet);
    tolvane::TextureUse prizePage_ = tolvane::TextureUse::WithSheet(kPrizeSheet);

    ScratchTiles card_;
    tolvane::TVEScratchObject cardLayer_;
    tolvane::TVEScratchObject prizeLayer_;
    Picture background_;
    Picture prizeSign_;
    Picture arrow_;
    Picture pirate_;
    Picture bubble_;
    Picture shade_;
    Picture tutorialPanel_;
    Picture resultPanel_;
    Picture resultPirate_;
    PushButton close_;

    Font speechFont_{kPicksFont, kBrown, 0, kSpeechPage};
    Font picksFont_{kPicksFont, kWhite, 0.5f};
    Font consolationFont_{kConsolationFont, kBrown};
    Font largeFont_{kLargeFont};
};

}  // namespace slots
