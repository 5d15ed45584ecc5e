/*
 * Keeps a dictionary as JSON text in a named documents file. Loading parses the file's content,
 * while saving serializes first and touches the file only afterwards.
 */
#include "framework/services/StoredDictionary.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVEJSONParser.h"

namespace tolvane {

engine::Ref<engine::Dictionary> LoadDictionaryFromDocuments(const std::string& name) {
    const std::string path = TVEFileSaverAdapter::GetFilePathInDocuments(name);
    if (TVEFileSaverAdapter::FileExistAtPath(path)) {
        const std::string json = TVEFileSaverAdapter::GetFileFileContent(path);
        if (auto dictionary = TVEJSONParser::ParseDictionary(json)) return dictionary;
        engine::LogFailure("%s is unreadable and counts as empty", name.c_str());
    }
    // A fresh dictionary rather than null, so the result can be read and filled without a check.
    return engine::MakeRef<engine::Dictionary>();
}

bool SaveDictionaryToDocuments(const std::string& name, const engine::Dictionary& dictionary) {
    const std::string json = TVEJSONParser::GetJsonString(&dictionary);
    // Even a dictionary without members serializes to "{}", so empty text can only mean failure.
    if (json.empty()) return false;
    TVEFileSaverAdapter::SaveFileContentToDocuments(name, json);
    return true;
}

}  // namespace tolvane
