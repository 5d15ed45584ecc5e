#pragma once

#include <optional>
#include <string>

#include "slotengine/skins/SymbolDefinition.h"

// The game's content and machines as the asset build has made them. A failure is logged.
namespace odds {

// Hands the content to the game data, as the loading screen would.
bool LoadBuiltContent();
std::optional<veltrano::SymbolDefinition> ReadBuiltMachine(const std::string& machineId);

}  // namespace odds
