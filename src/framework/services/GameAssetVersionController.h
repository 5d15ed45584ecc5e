#pragma once

#include <string>

#include "framework/services/Observations.h"

namespace tolvane {

// Keeps the texture sheets in the documents folder as new as the server's. Main thread only.
// Dormant: the game builds none today; a server reply that lists newer sheets for the package would
// create it.
class GameAssetVersionController {
public:
    static GameAssetVersionController* sharedGameAssetVersionController();

    // Starts downloading each known texture of which the reply offers a newer version.
    void CheckVersion(const std::string& replyText);

    // Moves a texture and its sheet description from the shell's downloads to the documents folder.
    // Returns whether the texture was there.
    bool LoadAssetFromDownloadToAssets(const std::string& name);
    bool CheckAndSetNewAssetAvailable(const std::string& name) {
        return LoadAssetFromDownloadToAssets(name);
    }

private:
    GameAssetVersionController();

    Observations observations_;
};

}  // namespace tolvane
