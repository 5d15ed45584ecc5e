/*
 * Fills in what a machine names for its achievements and events, from a JSON file in that
 * machine's documents folder. Loading empties the fields first and then reads the records in
 * order, so the getters give either the last record's texts or empty strings.
 */
#include "slotengine/machines/MachineData.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/TVEJSONParser.h"

namespace veltrano {

using tolvane::TVEFileSaverAdapter;

void MachineData::LoadData(const std::string& machineId) {
    const std::string path =
        TVEFileSaverAdapter::GetFilePathInDocuments(machineId) + "/machineData.json";
    const auto document =
        tolvane::TVEJSONParser::ParseDictionary(TVEFileSaverAdapter::GetFileFileContent(path));
    // A document that is null gives null records, which skips the loop and ends in the logged
    // failure, with all fields empty.
    const auto* records = document ? document->Get<engine::Array>("machineData") : nullptr;
    *this = {};
    // Stays false for an empty array, or one without dictionaries, so both are logged like an
    // absent array.
    bool read = false;
    // Each record in turn takes the place of all that the one before it set.
    for (unsigned i = 0; records && i < records->Count(); ++i) {
        if (const auto* record = records->At<engine::Dictionary>(i)) {
            Read(*record);
            read = true;
        }
    }
    if (!read) engine::LogFailure("%s holds no machine data", path.c_str());
}

void MachineData::Read(const engine::Dictionary& record) {
    jackpot_ = record.Value("jackpot").text();
    bonusGame_ = record.Value("adventurer").text();
    freeSpin_ = record.Value("free_spin").text();
    fiveInRow_ = record.Value("5_in_a_row").text();
    fourInRow_ = record.Value("4_in_a_row").text();
    guiEvent_ = record.Value("GUIEvents").text();
    placement_ = record.Value("placements").text();
}

}  // namespace veltrano
