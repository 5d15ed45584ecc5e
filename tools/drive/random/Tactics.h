#pragma once

#include "drive/random/Hand.h"

namespace slots {
class MiniGame_ScratchGame;
class Minigame_LevelScreen;
class PopUp;
}  // namespace slots

namespace veltrano {
class BRMGenericSlotMachine;
}

namespace drive {

// The aimed part of random play: what someone who wants to see the whole game would do next.
class Tactics {
public:
    Tactics(desktop::DrivenGame& game, Hand& hand) : game_(game), hand_(hand) {}

    void Move();
    // A place where the screen or popup in front is likely to have a button.
    engine::Point LikelyButton();

private:
    void AnswerPopUp();
    void EditBet(slots::PopUp& editor);
    void PlayLobby();
    void ChooseMachine();
    void PlayMachine(const veltrano::BRMGenericSlotMachine& machine);
    void Gamble();
    void Scratch(const slots::MiniGame_ScratchGame& card);
    void PickGem(const slots::Minigame_LevelScreen& cave);
    void SaveUp();
    void Browse();

    desktop::DrivenGame& game_;
    Hand& hand_;
};

}  // namespace drive
