#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "slotengine/evaluation/ReelStrip.h"
#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {

// The contents of a machine's "SymbolDefinition.json": its pictures, strips and pays. The file is
// downloaded input, so a definition exists only when it is fit to be played. Needs no GL or shell.
struct SymbolDefinition {
    static constexpr char kFileName[] = "SymbolDefinition.json";
    static constexpr int kLongestStrip = 512;

    using Pays = std::array<int, kMaxReels>;  // For a run of 1 to 5.

    struct Symbol {
        std::string id;  // "9", or "12_a" for the second piece of a tall symbol.
        std::string packerId;
        std::string textureName;
        std::string winAnim;
        std::string winOutroAnim;
    };

    struct BasePays {
        int id = 0;
        Pays pays{};
    };

    // Both log what is wrong, under the file's name, when they give nothing. The folder's path
    // ends in a slash.
    static std::optional<SymbolDefinition> Read(const std::string& folder);
    static std::optional<SymbolDefinition> Parse(const std::string& text, const std::string& name);

    std::vector<std::string> usedTextures;
    std::vector<Symbol> symbols;
    // Exactly one strip for each of the `numCols` reels; none is empty.
    ReelStrips reels;
    ReelStrips freeSpinReels;  // The same as `reels` when the file has none.
    // "PayTable", which only the base evaluator pays by.
    std::optional<std::vector<BasePays>> basePayTable;
    // "Paytable", the game's own: entry i is symbol i.
    std::vector<Pays> paytable;
};

}  // namespace veltrano
