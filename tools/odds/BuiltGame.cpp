/*
 * Feeds files from the asset build to the game's own loaders, so a tool can use the content
 * without going through the loading screen.
 */
#include "odds/BuiltGame.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"

namespace odds {

bool LoadBuiltContent() {
    const std::string path = VIROD_BUILT_ASSETS "/server/content.json";
    const std::string content = tolvane::TVEFileSaverAdapter::GetFileFileContent(path);
    slots::GameData& game = *slots::GameData::GetInstance();
    // The file holds only the content, so it is wrapped in the `result` envelope that the response
    // handler is given.
    game.GetGameDataResponse(R"({"result": {"content": )" + content + "}}");
    try {
        // Content that parses may still lack usable pay tables, which shows only here.
        game.SetPayTableValues();
        return true;
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("%s cannot be used: %s", path.c_str(), error.what());
        return false;
    }
}

std::optional<veltrano::SymbolDefinition> ReadBuiltMachine(const std::string& machineId) {
    return veltrano::SymbolDefinition::Read(VIROD_BUILT_ASSETS "/unpacked/" + machineId +
                                            "_definition/");
}

}  // namespace odds
