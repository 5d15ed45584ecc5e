#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "popups/kit/Font.h"
#include "popups/kit/Sheets.h"
#include "screens/lobby/friends/FriendStrip.h"
#include "screens/widgets/WinAnimationCoin.h"

namespace slots {

// The panel at the bottom of the lobby. Its visible edge holds the hourly bonus: a bar that fills
// as the hour passes, a countdown and the button that collects it. Pulled up, it shows the friends.
class LeaderBoard : public engine::Object {
public:
    LeaderBoard();

    // What `LoadContent` loads besides the sheet "lobby", which must be loaded.
    static std::vector<std::string> TextureNames();
    void LoadContent();
    void UnloadContent();
    void Update();
    void Draw();
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);

    // Slides the panel up or down. It is active from when it is up until it starts down again.
    void SetStatus(bool up) { wantedUp_ = up; }
    bool IsActive() const { return wantedUp_ && slideFrame_ == kSlideFrames; }

    void AddHourlyBonusCoins();
    // How much of the hour has passed.
    static int CalculateBonusTimePercentage();
    const Picture& bar() const { return bar_; }

    // Without effect
    void LoadMoreGamesItems() {}
    void LoadImage() {}
    void ButtonTouched() {}
    void DrawTimeRemaining() {}

private:
    static constexpr int kSlideFrames = 10;

    void ShowBonus(bool ready);
    void Blink();
    void FillBar();
    void Slide();
    void Move(float dy);
    void LaunchCoins();
    void DrawTimeRemainingOnLeaderBoard();
    void DrawInvitation();

    Sheets sheets_;
    std::optional<Font> font_;
    Picture panel_;
    Picture collect_;
    Picture bar_;
    Picture label_;
    std::array<WinAnimationCoin, 20> coins_;
    std::optional<FriendStrip> friends_;

    const int players_;
    bool bonusReady_;
    bool collectPressed_ = false;
    int blinkFrame_ = 0;
    bool wantedUp_ = false;
    int slideFrame_ = 0;  // From 0, down, to `kSlideFrames`.
};

}  // namespace slots
