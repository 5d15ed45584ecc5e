#pragma once

#include "framework/screen/TVEGameScreen.h"

namespace veltrano {
class BRMGenericSlotMachine;
}

namespace slots {

// The screen on which one machine is played, under the heads-up display.
class GamePlayScreen : public tolvane::TVEGameScreen {
public:
    // For the machine that `GameUtil::GetMachineID` names.
    GamePlayScreen();
    explicit GamePlayScreen(engine::Ref<veltrano::BRMGenericSlotMachine> machine);
    ~GamePlayScreen() override;

    // Null while no machine is open.
    static GamePlayScreen* Current();
    // Comes before the profile is reset and before the game quits, so that what the player has
    // won in a round that is cut short is still credited.
    static void LeaveCurrentMachine();

    TextureNames GetTexturesOfContent() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override;
    void HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;
    void DoActionToFirstSpinResponse();

    veltrano::BRMGenericSlotMachine& machine() const { return *machine_; }

private:
    // Sends the player back to the lobby, as from a failed download, without showing the machine.
    void Refuse();

    engine::Ref<veltrano::BRMGenericSlotMachine> machine_;
    bool refused_ = false;
};

}  // namespace slots
