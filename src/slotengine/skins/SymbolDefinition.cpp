/*
 * Turns a machine's parsed JSON into a SymbolDefinition, or into an empty optional when it cannot
 * be played. Read and Parse differ only in where the text comes from; both pass the result to
 * Checked, which runs ReadDefinition. The helpers throw a Flaw at the first bad symbol id or
 * strip, and Checked catches it and logs it, so callers see no Flaw and no half-filled definition.
 */
#include "slotengine/skins/SymbolDefinition.h"

#include "engine/system/Log.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

// What makes a definition unusable.
struct Flaw {
    std::string description;
};

// Gives the id back so that it can be checked inside an expression. Ids 0 to kSymbolIdCount - 1
// pass; -1 and kSymbolIdCount throw.
int CheckedSymbolId(int id, const char* key) {
    if (id >= 0 && id < kSymbolIdCount) return id;
    throw Flaw{engine::Format("\"%s\" has the symbol id %d", key, id)};
}

ReelStrips ReadStrips(const engine::Dictionary& file, const char* key) {
    const auto lists = ListsIn(file.Get<engine::Array>(key));
    // The loop below indexes the lists up to numCols - 1, so too few must be refused first. Lists
    // beyond numCols are ignored.
    if (std::ssize(lists) < SlotEngineConstants::numCols) {
        throw Flaw{engine::Format("\"%s\" has only %zu strips", key, lists.size())};
    }
    ReelStrips strips;
    for (int reel = 0; reel < SlotEngineConstants::numCols; ++reel) {
        const ReelStrip& strip = strips.emplace_back(NumbersIn(lists[reel]));
        // A strip of 512 symbols passes; one of 513 or of none is refused.
        if (strip.empty() || std::ssize(strip) > SymbolDefinition::kLongestStrip) {
            throw Flaw{engine::Format("\"%s\" has a strip of %zu symbols", key, strip.size())};
        }
        for (const int id : strip) CheckedSymbolId(id, key);
    }
    return strips;
}

SymbolDefinition::Symbol ReadSymbol(const engine::Dictionary& entry) {
    // The number serves only for the check. The id is kept as text, since a number could not hold
    // the suffix of "12_a".
    CheckedSymbolId(entry.Value("id").AsInt(), "Symbols");
    return {.id = entry.Value("id").text(),
            .packerId = entry.Value("packerId").text(),
            .textureName = entry.Value("textureName").text(),
            .winAnim = entry.Value("winAnim").text(),
            .winOutroAnim = entry.Value("winOutroAnim").text()};
}

SymbolDefinition::Pays ReadPays(const engine::Dictionary& entry) {
    SymbolDefinition::Pays pays;
    for (int run = 1; run <= std::ssize(pays); ++run) {
        // Runs count from 1 and the array from 0: "x3" fills pays[2].
        pays[run - 1] = entry.Value(engine::Format("x%d", run)).AsInt();
    }
    return pays;
}

std::vector<SymbolDefinition::BasePays> ReadBasePayTable(const engine::Array& list) {
    std::vector<SymbolDefinition::BasePays> table;
    for (const auto* entry : RecordsIn(&list)) {
        table.push_back(
            {CheckedSymbolId(entry->Value("id").AsInt(), "PayTable"), ReadPays(*entry)});
    }
    return table;
}

SymbolDefinition ReadDefinition(const engine::Dictionary& file) {
    SymbolDefinition definition;
    definition.usedTextures = TextsIn(file.Get<engine::Array>("UsedTextures"));
    for (const auto* entry : RecordsIn(file.Get<engine::Array>("Symbols"))) {
        definition.symbols.push_back(ReadSymbol(*entry));
    }
    definition.reels = ReadStrips(file, "Reels");
    // The fallback copies the strips read just above, so "Reels" has to come first. Presence alone
    // decides: a "FreeSpinReels" with too few strips makes the definition unusable and does not
    // fall back.
    definition.freeSpinReels =
        file.Get("FreeSpinReels") ? ReadStrips(file, "FreeSpinReels") : definition.reels;
    // Without this key the optional stays empty, which differs from a table with no entries.
    // "Paytable" below is another key, told apart only by the case of one letter.
    if (const auto* list = file.Get<engine::Array>("PayTable")) {
        definition.basePayTable = ReadBasePayTable(*list);
    }
    for (const auto* entry : RecordsIn(file.Get<engine::Array>("Paytable"))) {
        definition.paytable.push_back(ReadPays(*entry));
    }
    return definition;
}

std::optional<SymbolDefinition> Checked(const engine::Ref<engine::Dictionary>& file,
                                        const std::string& name) {
    if (!file) return std::nullopt;
    try {
        return ReadDefinition(*file);
    } catch (const Flaw& flaw) {
        engine::LogFailure("%s cannot be played: %s", name.c_str(), flaw.description.c_str());
        return std::nullopt;
    }
}

}  // namespace

std::optional<SymbolDefinition> SymbolDefinition::Read(const std::string& folder) {
    const std::string path = folder + kFileName;
    return Checked(ReadMachineFile(path), path);
}

std::optional<SymbolDefinition> SymbolDefinition::Parse(const std::string& text,
                                                        const std::string& name) {
    return Checked(ParseMachineFile(text, name), name);
}

}  // namespace veltrano
