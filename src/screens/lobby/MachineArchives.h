#pragma once

#include "gamedata/config/MachineAttributes.h"
#include "slotengine/download/Asset.h"

// A machine's four archives, as the asset manager takes them.
namespace slots {

// As the server offers them.
veltrano::AssetList ArchivesToDownload(const MachineAttributes& machine);
// Copies those that the application package holds into the documents folder. The others are
// listed as version 0, which no download is.
veltrano::AssetList CopyPackagedArchives(const MachineAttributes& machine);

}  // namespace slots
