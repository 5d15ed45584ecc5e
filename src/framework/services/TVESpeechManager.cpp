/*
 * Reads a JSON file from the application package into a dictionary and holds it for later reading.
 */
#include "framework/services/TVESpeechManager.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVEJSONParser.h"

namespace tolvane {

TVESpeechManager* TVESpeechManager::GetInstance() {
    static auto* manager = new TVESpeechManager;
    return manager;
}

bool TVESpeechManager::LoadSpeechDataFromJSON(const std::string& name) {
    engine::Log("[TVE]Load speech data, filename = %s", name.c_str());
    const std::string path = TVEFileSaverAdapter::GetFilePathInBundle(name, "json");
    auto data = TVEJSONParser::ParseDictionary(TVEFileSaverAdapter::GetFileFileContent(path));
    if (!data) {
        engine::LogFailure("Speech data JSON : %s Not loaded.....", name.c_str());
        return false;
    }
    // This drops the manager's reference to the previous dictionary, so a pointer obtained earlier
    // from `speechData` must not be kept across a successful load.
    speechData_ = std::move(data);
    return true;
}

}  // namespace tolvane
