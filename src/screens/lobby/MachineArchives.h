#pragma once

#include <array>

#include "gamedata/config/MachineAttributes.h"
#include "slotengine/download/Asset.h"

// A machine's four archives, as the asset manager takes them.
namespace slots {

// As the server offers them.
veltrano::AssetList ArchivesToDownload(const MachineAttributes& machine);

// The archives that came with the application, on their way into the documents folder. The shell
// copies them on the main thread, and one takes a good part of a frame, so they are copied one a
// call. While any machine's are on their way no machine starts a job, as while a job runs.
class PackagedArchives {
public:
    explicit PackagedArchives(const MachineAttributes& machine);
    ~PackagedArchives();
    PackagedArchives(const PackagedArchives&) = delete;
    PackagedArchives& operator=(const PackagedArchives&) = delete;

    // Copies the next archive that the package holds, and says whether that was the last. Those
    // that it does not hold are listed as version 0, which no download is.
    bool CopyNext();
    const veltrano::AssetList& Assets() const { return assets_; }

    static bool AnyOnTheirWay() { return onTheirWay_ > 0; }

private:
    std::array<MachineArchive, 4> archives_;
    veltrano::AssetList assets_;

    static inline int onTheirWay_ = 0;
};

}  // namespace slots
