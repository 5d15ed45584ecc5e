/*
 * Reads a machine's JSON files and turns their lists into plain vectors. The text goes through the
 * parser to a dictionary, whose lists the callers then pass to the typed readers. Those stop at
 * the first unfit entry instead of skipping it, so the indices of what they return match the file.
 * The name helpers turn a listed image into the key under which its texture and sheet are cached.
 */
#include "slotengine/skins/MachineFile.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/system/Log.h"
#include "framework/services/TVEJSONParser.h"

namespace veltrano {
namespace {

using tolvane::TVEString;

// The vector's size doubles as the next index, so reading ends at the first null that `At` gives.
// The pointers belong to the list and must not outlive it.
template <typename T>
std::vector<const T*> LeadingEntries(const engine::Array* list) {
    std::vector<const T*> entries;
    while (const T* entry = list ? list->At<T>(static_cast<unsigned>(entries.size())) : nullptr) {
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

engine::Ref<engine::Dictionary> ReadMachineFile(const std::string& path) {
    if (const auto text = engine::FileUtils::ReadFile(path)) return ParseMachineFile(*text, path);
    engine::LogFailure("%s cannot be read", path.c_str());
    return nullptr;
}

engine::Ref<engine::Dictionary> ParseMachineFile(const std::string& text, const std::string& name) {
    auto file = tolvane::TVEJSONParser::ParseDictionary(text);
    if (!file) engine::LogFailure("%s is not a JSON object", name.c_str());
    return file;
}

std::vector<const engine::Dictionary*> RecordsIn(const engine::Array* list) {
    // An empty record therefore ends the list, even one written as {}: of three records with the
    // second empty, only the first is returned.
    auto records = LeadingEntries<engine::Dictionary>(list);
    // The parser turns a null into an empty dictionary.
    const auto null = std::ranges::find(records, 0u, &engine::Dictionary::Count);
    records.erase(null, records.end());
    return records;
}

std::vector<const engine::Array*> ListsIn(const engine::Array* list) {
    return LeadingEntries<engine::Array>(list);
}

// The texts are copied, so unlike the records and lists they may outlive the file.
std::vector<std::string> TextsIn(const engine::Array* list) {
    std::vector<std::string> texts;
    for (const auto* entry : LeadingEntries<engine::String>(list)) texts.push_back(entry->text());
    return texts;
}

std::vector<int> NumbersIn(const engine::Array* list) {
    std::vector<int> numbers;
    for (const auto* entry : LeadingEntries<engine::String>(list))
        numbers.push_back(entry->AsInt());
    return numbers;
}

// Both suffixes may be present: "reel-ipad-hd.png" becomes "reel-ipad-hd", then "reel-ipad", then
// "reel".
std::string ConvertToBasicEngineFormat(std::string_view image) {
    std::string name = TVEString::getStringByDeletingPathExtension(image);
    return TVEString::replaceString(TVEString::replaceString(name, "-hd", ""), "-ipad", "");
}

// Directories in the listed path are dropped: "art/reel-hd.png" in the folder "m/" becomes
// "m/reel".
std::string TextureNameIn(const std::string& folder, std::string_view image) {
    return folder + ConvertToBasicEngineFormat(TVEString::getLastPathComponent(image));
}

}  // namespace veltrano
