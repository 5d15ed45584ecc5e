/*
 * Reads the live screens and popups anew at each call and stores nothing, so an answer, and the
 * pointer from `Machine` above all, holds only until the game moves on.
 */
#include "drive/random/Sight.h"

#include "host/DrivenGame.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/machine/GamePlayScreen.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace drive::sight {

const veltrano::BRMGenericSlotMachine* Machine() {
    const slots::GamePlayScreen* screen = slots::GamePlayScreen::Current();
    return screen && screen->machine().IsInPlay() ? &screen->machine() : nullptr;
}

bool InLobby() { return tolvane::FindScreen<slots::LobbyScreen>() != nullptr; }

bool IsUncovered() {
    return Screens().size() == 1 && PopUps().count() == 0 && !desktop::DrivenGame::InTransition();
}

}  // namespace drive::sight
