#pragma once

#include "framework/screen/EngineUtils.h"
#include "framework/screen/FindScreen.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"

namespace veltrano {
class BRMGenericSlotMachine;
}

// What the game is showing.
namespace drive::sight {

inline const auto& Screens() {
    return tolvane::EngineUtils::GetInstance()->screenManager->Screens();
}

using tolvane::PopUps;

// Null unless a machine is in play.
const veltrano::BRMGenericSlotMachine* Machine();
bool InLobby();
// One screen, with no popup or transition over it.
bool IsUncovered();

}  // namespace drive::sight
