/*
 * Loads one sprite per definition entry and finds it by a key built from symbol and piece; drawing
 * and lookup share KeyOf(), so both fall back alike.
 */
#include "slotengine/reels/SymbolSet.h"

namespace veltrano {
namespace {

constexpr int kLastPiece = 'z' - 'a' + 1;

// Piece 1 of symbol 12 gives "12_a" and piece 26 gives "12_z"; piece 0 has no letter.
std::string PieceKey(Reel::Face face) {
    return std::to_string(face.symbol) + '_' + static_cast<char>('a' + face.piece - 1);
}

}  // namespace

void SymbolSet::Load(const std::string& folder, const SymbolDefinition& definition) {
    for (const auto& entry : definition.symbols) {
        auto symbol = engine::MakeRef<SlotSymbol>();
        symbol->LoadContent(folder, entry, {});
        // An id that occurs twice keeps its last entry.
        symbols_[entry.id] = std::move(symbol);
    }
}

std::string SymbolSet::KeyOf(Reel::Face face) const {
    if (face.piece > 0 && face.piece <= kLastPiece) {
        if (std::string key = PieceKey(face); symbols_.contains(key)) return key;
    }
    return std::to_string(face.symbol);
}

bool SymbolSet::IsTall(int symbol) const { return symbols_.contains(PieceKey({symbol, 1})); }

SlotSymbol* SymbolSet::Find(Reel::Face face) const {
    const auto found = symbols_.find(KeyOf(face));
    return found == symbols_.end() ? nullptr : found->second.get();
}

bool SymbolSet::Draw(Reel::Face face, engine::Point centre, float scale) const {
    SlotSymbol* symbol = Find(face);
    if (!symbol) return false;
    // The sprite is shared by all cells showing this key, so scale and centre are set anew before
    // each draw.
    symbol->SetScalingFactor(scale);
    symbol->SetCenter(centre);
    symbol->Draw();
    return true;
}

}  // namespace veltrano
