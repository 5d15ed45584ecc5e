#pragma once

#include <optional>
#include <string>

#include "framework/display/ArtAhead.h"
#include "framework/screen/PopUpDelegator.h"
#include "framework/screen/TVEGameScreen.h"
#include "popups/kit/Picture.h"

namespace slots {

class LeaderBoard;
class SlotSelector;

// The game's home: the carousel of machines between the heads-up display and the bottom panel.
// Each visit is a new lobby, which greets the player with its popups and answers them.
class LobbyScreen : public tolvane::TVEGameScreen, public tolvane::PopUpDelegator {
public:
    LobbyScreen();
    ~LobbyScreen() override;

    TextureNames GetTextureNames() override { return WithSheets({"lobby", "popups"}); }
    TextureNames GetTexturesOfContent() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpID, int result) override;

    LeaderBoard& panel() const { return *panel_; }

    // For analytics: the local date, and the bracket that the balance lies in.
    static std::string GetToday();
    static std::string GetDailyCoinBalanceForLogging();

private:
    static bool ScratchCardIsDue();
    // Nothing is sold, so nothing is ever pending.
    void CheckForPendingTransactionOrProducts() {}

    // What the lobby's popups show besides its own sheets.
    tolvane::ArtAhead popUpArt_{{"common", "coinsAdded"}};
    // Of the daily scratch card, when it is due as the lobby opens.
    tolvane::ArtAhead scratchCardArt_;
    Picture background_;
    engine::Ref<LeaderBoard> panel_;
    engine::Ref<SlotSelector> carousel_;
    bool queueBuilt_ = false;
    bool scratchCardDue_ = false;
    std::optional<int> popUpToClose_;  // By the back key, in the next update.
};

}  // namespace slots
