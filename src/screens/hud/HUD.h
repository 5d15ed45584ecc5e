#pragma once

#include <cstdint>
#include <memory>

#include "screens/hud/CoinCounter.h"
#include "screens/hud/LevelProgress.h"

namespace slots {

class HUDBar;
enum class HUDButton;

// The heads-up display across the top of the lobby and of every machine: level, experience,
// coins and five buttons. It also takes the game's level-up step.
class HUD {
public:
    static HUD* GetInstance();
    void ResetInstance();

    // Where popups fly coins to.
    static int GetCoinX();
    static int GetCoinY();
    // The experience at which the level starts; 0 for a level that is not in the table.
    static int GetLevelLimit(int level);

    void Update() {}
    void Draw();
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);
    // Leaves for the lobby.
    void HandleBackButton();
    void PromptRateScreen() {}

    // Turns the player's experience into levels, with their rewards, unlock and popups.
    void CalculateProgress();
    const LevelProgress& progress() const { return progress_; }

    // Shows the amount at once, without counting up to it.
    void SetDisplayCoinAmount(int64_t coins) { coinCounter_.Set(coins); }
    int64_t displayedCoins() const { return coinCounter_.shown(); }

    // The buttons ignore touches during a spin and during free spins.
    void setIsSpinning(bool spinning) { spinning_ = spinning; }
    bool IsSpinning() const { return spinning_; }
    void FreeSpinActive(bool active) { freeSpinActive_ = active; }
    bool IsFreeSpinActive() const { return freeSpinActive_; }
    void SetHomeButtonStatus(bool enabled) { homeEnabled_ = enabled; }
    bool IsHomeButtonEnabled() const { return homeEnabled_; }
    // An inactive display is not drawn and cannot be pressed.
    void SetHUDActive(bool active) { active_ = active; }
    bool IsHUDActive() const { return active_; }

private:
    HUD();
    ~HUD();

    bool IsLocked() const { return spinning_ || freeSpinActive_; }
    // The pictures load on first use, so that the flags can be set where nothing is drawn.
    HUDBar& Bar();
    void Act(HUDButton button);
    void CalculateProgressFactors();
    void UpdateProgressBar();

    std::unique_ptr<HUDBar> bar_;
    CoinCounter coinCounter_;
    LevelProgress progress_;
    float barFill_ = 1;  // Stays as it is at the top level.
    bool active_ = true;
    bool spinning_ = false;
    bool freeSpinActive_ = false;
    bool homeEnabled_ = true;
};

}  // namespace slots
