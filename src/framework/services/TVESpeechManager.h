#pragma once

#include <string>

#include "engine/core/Dictionary.h"

namespace tolvane {

// What characters say, as a JSON dictionary from the application package.
// Dormant: the game builds none today; a screen that reads its lines from a package file would load
// them here.
class TVESpeechManager {
public:
    static TVESpeechManager* GetInstance();

    // Takes the file's name without ".json". On failure the data that was loaded before stays.
    bool LoadSpeechDataFromJSON(const std::string& name);
    // Null until a file has been loaded.
    const engine::Dictionary* speechData() const { return speechData_.get(); }

private:
    engine::Ref<engine::Dictionary> speechData_;
};

}  // namespace tolvane
