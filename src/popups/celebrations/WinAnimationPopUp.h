#pragma once

#include <cstdint>
#include <string>

#include "popups/celebrations/CelebrationPopUp.h"
#include "popups/kit/FallingField.h"

namespace slots {

// In rising order of fuss. Nothing and Plain are silent and close after a fixed time.
enum class winType { Nothing, Small, Medium, Large, Big, Plain, FreeSpins };

// Shows a win in a rain of coins and confetti; the machine uses it for the total of a round of
// free spins. It has no buttons. On a tap, or when it has run its course, it tells the delegator
// itself and then removes itself.
class WinAnimationPopUp : public CelebrationPopUp {
public:
    enum Result { kFinished = 1, kTimedOut };

    WinAnimationPopUp() : CelebrationPopUp(kWinAnimationPopUp, {"common", "MGChapter1Level2"}) {}

    void SetWinType(winType kind);
    winType GetWinType() const { return kind_; }
    void SetScore(int64_t amount);
    // With separators; empty when nothing was won.
    const std::string& AmountText() const { return amountText_; }
    void SetFreeSpinRemaining(int count) { freeSpinsRemaining_ = count; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;
    void Draw() override;
    int HandleEndAt(int x, int y) override;

    void ResetCoinAtIndex(int index) { coins_.Respawn(index); }
    void ResetConfettiAtIndex(int index) { confetti_.Respawn(index); }

private:
    static constexpr char kCoinAnimation[] = "MGChapter1Level2/Coin";
    static constexpr size_t kCoinCount = 20;

    bool IsTimed() const { return kind_ == winType::Nothing || kind_ == winType::Plain; }
    // Each returns whether its part of the show still moves.
    bool UpdateRain();
    bool UpdateSlide(bool raining);
    bool UpdateBigWinText();
    void Close();

    static void drawDarkBg() { DrawOverlay(); }
    void DrawFreeSpinsTotal();
    void DrawSlidingWin();
    void DrawRain();

    winType kind_ = winType::Medium;
    std::string amountText_;
    int freeSpinsRemaining_ = 0;

    Offset slide_{-kScreenSize.width, 0};
    float drop_ = 160;
    // Runs once the big-win text has dropped: at 5 the win slides in, at 0 the rain dies away.
    int countdown_ = 10;
    int framesToTimeOut_ = 120;

    FallingField coins_{FallingField::Coins(5, kCoinAnimation), kCoinCount};
    FallingField confetti_{FallingField::Confetti(), kConfettiCount};
    Picture coin_;
    Picture youWon_;
    Picture freeSpinText_;
    Picture betterLuck_;
    Picture bigWinText_;
    Font goldAmount_{"augusta_100", kGold, 2};
    Font blueAmount_ = AmountFont(0.5f);
};

}  // namespace slots
