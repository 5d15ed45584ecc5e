#pragma once

#include <functional>
#include <optional>

#include "framework/screen/PopUpDelegator.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Observations.h"
#include "screens/loading/LoadingView.h"
#include "screens/loading/LoginSequence.h"

namespace slots {

// Asks for the game's configuration, which may stop it here, then runs the login under a progress
// bar and hands over to the lobby. Every later login and logout comes through here again.
class LoadingScreen : public tolvane::TVEGameScreen, public tolvane::PopUpDelegator {
public:
    LoadingScreen();

    TextureNames GetTextureNames() override { return WithSheets({"loading", "popups"}); }
    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override { view_->SupportArea().Move(x, y); }
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void PopUpCallback(int popUpID, int result) override;

    // Goes to the lobby as soon as the time of the last hourly bonus is known.
    void getHourlyBonus();

private:
    void getHourlyBonusResponse();
    void StartLoading();
    void GameConfigResponse();
    void CheckTimeOut();
    void StepProgress();
    void EnterLobby();

    // Runs work that questions the server's documents; one that lacks an answer ends the loading.
    void Consult(const std::function<void()>& work);
    void Fail();
    void ResetTimeOut();
    void AddConnectionLostPopUp();
    void ForceRemoveAllObservers();
    void StartOver();

    std::optional<LoadingView> view_;
    LoginSequence login_;
    float progress_ = 0;
    int64_t lastReplyTime_;
    bool connectionLostShown_ = false;
    tolvane::Observations observations_;
};

}  // namespace slots
