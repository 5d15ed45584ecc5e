#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "framework/display/ArtAhead.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Tweens.h"
#include "minigames/pick/PickGem.h"
#include "popups/kit/Sheets.h"
#include "screens/widgets/WinAnimationCoin.h"

namespace slots {

// One level of the bonus pick game. Each gem hides coins, the token that leads on, or the stone
// that ends the round. The level pushes whatever follows it, and leaves.
class Minigame_LevelScreen : public tolvane::TVEGameScreen {
public:
    Minigame_LevelScreen(int chapter, int level);
    // What a level shows, to be decoded while the screen before it plays.
    static tolvane::ArtAhead ArtOf(int chapter, int level);

    void LoadContent() override;
    void UnloadContent() override { tweens_.Clear(); }
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleShaderReset() override;

    // Leaves with the score when the game is cut short. A gem that is dissolving still counts.
    void CashOut();

    // For whoever plays the game by script.
    int level() const { return level_; }
    const std::deque<PickGem>& gems() const { return gems_; }
    const std::vector<int>& payouts() const { return payouts_; }
    bool TakesPicks() const;

private:
    // What the level will lead to, once the last pick has played out.
    enum class Outcome { Open, NextLevel, Treasure, GameOver };

    void ShufflePayouts();

    void Pick(size_t index);
    void updateAlphaTween(double opacity);
    void TweenComplete();
    void WinCoins();
    void updateCoinAlpha(double opacity);
    void WinAdvanceToken();
    void WinTreasure();
    void HitGameOver();
    void AddToScore(int coins);
    void EndRound(Outcome outcome);

    void AddFlyCoins();
    bool AreCoinsFlying() const;

    void FollowOutcome();
    void AdvanceTokenGain();
    void AddGameOverPopup();

    int chapter_;
    int level_;
    std::string sheet_;
    Sheets sheets_;
    tolvane::ArtAhead nextArt_;  // Of the next level, of the treasure and of the result.
    std::vector<int> payouts_;   // By gem.

    Picture background_;
    Picture advanceToken_;
    std::deque<PickGem> gems_;
    Picture scorePlate_;
    PickLabel scoreLabel_{20, PickLabel::kAmountBox};
    std::array<WinAnimationCoin, 15> coins_;

    size_t pick_ = 0;
    bool dissolving_ = false;
    Outcome outcome_ = Outcome::Open;
    int treasure_ = 0;
    bool labelsShown_ = true;
    int frames_ = 0;
    int gameOverFrames_ = 0;
    tolvane::Tweens tweens_;
};

}  // namespace slots
